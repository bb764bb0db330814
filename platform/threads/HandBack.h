#pragma once
// Work another thread hands to the window thread, to run there once its event loop comes to it.
// It goes through a queue under the standard library's mutex and an eventfd the window thread
// watches, not through Qt's posted events: ThreadSanitizer does not see the locks Qt takes, so a
// result handed over that way would look like a race with the window thread's own events.
#include <deque>
#include <functional>
#include <mutex>

class QSocketNotifier;

namespace platform {

class HandBack {
public:
    // On the window thread, before a thread hands work back: the one hand-back of the program,
    // watched from then on while the application lives.
    static HandBack& onWindowThread();

    // From any thread. Work belongs to the application watching as it is handed: what that one
    // has not run when it ends is dropped then, and work handed while none watches is dropped at
    // once; none runs under a later application.
    void post(std::function<void()> work);

private:
    HandBack();
    void watch();
    void runHandedBack();
    // As the application ends, on its window thread.
    void unwatch();
    // What the window thread has been woken for, read back.
    void takeWakeUps();

    int wakeUp_ = -1;                         // the eventfd
    QSocketNotifier* watcher_ = nullptr;      // the window thread's, a child of the application
    std::mutex mutex_;
    bool watched_ = false;                    // under mutex_
    std::deque<std::function<void()>> work_;  // under mutex_
};

}  // namespace platform
