#include "platform/threads/ServingThread.h"
#include <QCoreApplication>
#include <QThread>
#include <vector>

namespace platform {

namespace {

// The serving threads the application is still to end, in the order they started. Never
// destroyed: a thread its owner ends after the program's last static is gone still finds it.
struct Started {
    std::mutex mutex;
    std::vector<ServingThread*> threads;
    bool routineAdded = false;
    bool applicationEnded = false;
};

Started& started() {
    static Started* const all = new Started;
    return *all;
}

}  // namespace

ServingThread::ServingThread(const QString& name, std::function<void()> wakeOnEnding)
    : wakeOnEnding_(std::move(wakeOnEnding)) {
    Started& all = started();
    // Started under the lock, so that the application's end finds every thread whole.
    const std::lock_guard lock(all.mutex);
    if (all.applicationEnded) {
        ending_.store(true, std::memory_order_release);
        over_ = true;
        return;
    }
    all.threads.push_back(this);
    if (!all.routineAdded) {
        all.routineAdded = true;
        qAddPostRoutine(endAll);
    }
    thread_.reset(QThread::create([this] { serve(); }));
    thread_->setObjectName(name);
    thread_->start();
}

ServingThread::~ServingThread() {
    {
        Started& all = started();
        const std::lock_guard lock(all.mutex);
        std::erase(all.threads, this);
    }
    end();
}

void ServingThread::add(std::function<void()> work) {
    {
        const std::lock_guard lock(mutex_);
        if (over_) return;
        queue_.push_back(std::move(work));
    }
    waiting_.notify_one();
}

void ServingThread::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        waiting_.wait(lock, [this] { return isEnding() || !queue_.empty(); });
        if (queue_.empty()) {
            over_ = true;
            return;
        }
        std::function<void()> next = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        next();
        // What the work captured goes here, on this thread.
        next = nullptr;
        lock.lock();
    }
}

void ServingThread::end() {
    {
        const std::lock_guard lock(mutex_);
        if (isEnding()) return;
        ending_.store(true, std::memory_order_release);
    }
    if (wakeOnEnding_) wakeOnEnding_();
    waiting_.notify_one();
    thread_->wait();
    // QThread::wait() joins through Qt's own wait condition, which ThreadSanitizer does not see;
    // the thread's last unlock, taken here, shows that it is done with the members.
    const std::lock_guard lock(mutex_);
}

void ServingThread::endAll() {
    Started& all = started();
    for (;;) {
        ServingThread* next = nullptr;
        {
            const std::lock_guard lock(all.mutex);
            if (all.threads.empty()) {
                all.applicationEnded = true;
                return;
            }
            // A thread started by the work of one ending here comes after it.
            next = all.threads.front();
            all.threads.erase(all.threads.begin());
        }
        next->end();
    }
}

}  // namespace platform
