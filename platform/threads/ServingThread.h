#pragma once
// A thread apart from the GUI thread that lives as long as the program and runs the work handed to
// it, one at a time, in the order given: what one work frees is there for the next instead of kept,
// thread by thread, by the C library. Hand-overs go through the standard library's mutex, which a
// ThreadSanitizer build sees.
//
// The order of ending: serving threads end with the application, once its windows are gone (a
// post routine of QCoreApplication), or before, where the program ends them itself, one after
// another in the order they started, the first first. Each first runs all the work handed to it,
// by the threads that ended before it too, and then ends. So a thread may hand work to one that
// started after it, as the print worker starts the thread that withdraws late print jobs and hands
// it their connections; never to one that started before it. Work handed to a thread that has
// ended is dropped, on the thread that handed it; a thread started after the application ended
// its threads runs nothing.
#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

namespace platform {

class ServingThread {
public:
    // Starts the thread, named `name` where a debugger lists threads. `wakeOnEnding`, where work
    // waits on something of its own (a condition variable of the caller's), wakes it as the
    // thread ends, so that it sees isEnding().
    explicit ServingThread(const QString& name, std::function<void()> wakeOnEnding = {});
    // Ends the thread as the application would, where it has not ended it yet.
    ~ServingThread();
    ServingThread(const ServingThread&) = delete;
    ServingThread& operator=(const ServingThread&) = delete;

    // From any thread: `work` runs on this thread once the work handed before it has run. Work
    // may not throw.
    void add(std::function<void()> work);
    // From the work: true once the thread ends; a long wait gives up then.
    bool isEnding() const { return ending_.load(std::memory_order_acquire); }

    // Ends every thread still serving, in the order they started, as the application's end does:
    // for a program that lets go of what the threads use before its application ends. A thread
    // started after this runs nothing.
    static void endAll();

private:
    void serve();
    // Runs what is still handed, then joins the thread; once only.
    void end();

    std::function<void()> wakeOnEnding_;
    std::mutex mutex_;
    std::condition_variable waiting_;
    std::deque<std::function<void()>> queue_;
    std::atomic<bool> ending_{false};
    bool over_ = false;  // the thread has returned: nothing handed now runs
    std::unique_ptr<QThread> thread_;
};

}  // namespace platform
