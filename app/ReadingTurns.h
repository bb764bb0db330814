#pragma once
// The pages' lists read ahead take turns, on the window thread: one at a time, and none while a
// list a page waits for is read, so that the page in front never shares the machine with more
// than the one reading ahead already out.
#include <deque>
#include <functional>
#include <utility>

namespace app {

class ReadingTurns {
public:
    static ReadingTurns& ofWindowThread();

    // `begin` runs now when no reading is out, or else once those out are in; `key` withdraws it.
    void queue(const void* key, std::function<void()> begin);
    void withdraw(const void* key);
    // A reading is out from now on, until it ends.
    void began() { ++out_; }
    void ended();

private:
    void beginNext();

    std::deque<std::pair<const void*, std::function<void()>>> queued_;
    int out_ = 0;
};

}  // namespace app
