#include "platform/threads/HandBack.h"
#include "platform/ErrorGuard.h"
#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdint>
#include <stdexcept>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {

HandBack::HandBack() : wakeUp_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wakeUp_ < 0) throw std::runtime_error("cannot make the window thread's hand-back");
}

HandBack& HandBack::onWindowThread() {
    // Lives as long as the program: a thread may hand work back until its very end.
    static HandBack* const handBack = new HandBack;
    handBack->watch();
    return *handBack;
}

void HandBack::watch() {
    if (watcher_) return;
    watcher_ = new QSocketNotifier(wakeUp_, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(watcher_, &QSocketNotifier::activated, watcher_, [this] { runHandedBack(); });
    // A test's application may end and another begin: the next one watches anew.
    QObject::connect(watcher_, &QObject::destroyed, [this] { unwatch(); });
    const std::lock_guard lock(mutex_);
    watched_ = true;
}

void HandBack::unwatch() {
    watcher_ = nullptr;
    std::deque<std::function<void()>> dropped;
    {
        const std::lock_guard lock(mutex_);
        watched_ = false;
        dropped.swap(work_);
    }
    takeWakeUps();
    // What the work holds goes here, outside the lock.
    dropped.clear();
}

void HandBack::post(std::function<void()> work) {
    {
        const std::lock_guard lock(mutex_);
        if (!watched_) return;
        work_.push_back(std::move(work));
    }
    const std::uint64_t one = 1;
    // Cannot fail but by a count past 2^64 - 2, which the window thread reads back to 0 first.
    [[maybe_unused]] const ssize_t written = ::write(wakeUp_, &one, sizeof one);
}

void HandBack::takeWakeUps() {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(wakeUp_, &count, sizeof count);
}

void HandBack::runHandedBack() {
    takeWakeUps();
    std::deque<std::function<void()>> work;
    {
        const std::lock_guard lock(mutex_);
        work.swap(work_);
    }
    for (const std::function<void()>& each : work) guarded(each);
}

}  // namespace platform
