/*
 * Runs queued readings first come, first served, one whenever the count of those out is zero.
 */
#include "app/ReadingTurns.h"
#include <algorithm>

namespace app {

ReadingTurns& ReadingTurns::ofWindowThread() {
    static ReadingTurns turns;
    return turns;
}

void ReadingTurns::queue(const void* key, std::function<void()> begin) {
    queued_.emplace_back(key, std::move(begin));
    beginNext();
}

void ReadingTurns::withdraw(const void* key) {
    std::erase_if(queued_, [key](const auto& queued) { return queued.first == key; });
}

void ReadingTurns::ended() {
    if (out_ > 0) --out_;
    beginNext();
}

void ReadingTurns::beginNext() {
    if (out_ > 0 || queued_.empty()) return;
    // Moved out and popped before it runs: a call back into queue() or ended() would otherwise
    // start it twice.
    std::function<void()> begin = std::move(queued_.front().second);
    queued_.pop_front();
    begin();
}

}  // namespace app
