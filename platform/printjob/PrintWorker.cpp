#include "platform/printjob/PrintWorker.h"
#include <QCoreApplication>
#include <QThread>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace platform {

void runOnWorker(const std::shared_ptr<ApartWork>& state, std::function<void(ApartWork&)> work);

namespace {

struct Queued {
    std::shared_ptr<ApartWork> state;
    std::function<void(ApartWork&)> work;
};

// The worker and what waits for it. Made on the first printout, ended with the application.
class PrintWorker {
public:
    PrintWorker() : thread_(QThread::create([this] { serve(); })) {
        thread_->setObjectName(QStringLiteral("print worker"));
        thread_->start();
    }
    ~PrintWorker() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        waiting_.notify_one();
        thread_->wait();
        // QThread::wait() joins through Qt's own wait condition, which ThreadSanitizer does not
        // see; the worker's last unlock, taken here, shows that it is done with the members.
        const std::lock_guard lock(mutex_);
    }

    void add(Queued queued) {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(std::move(queued));
        }
        waiting_.notify_one();
    }

private:
    void serve() {
        for (;;) {
            Queued next;
            {
                std::unique_lock lock(mutex_);
                waiting_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (queue_.empty()) return;
                next = std::move(queue_.front());
                queue_.pop_front();
            }
            runOnWorker(next.state, std::move(next.work));
        }
    }

    std::mutex mutex_;
    std::condition_variable waiting_;
    std::deque<Queued> queue_;
    bool stopping_ = false;
    std::unique_ptr<QThread> thread_;
};

PrintWorker* worker = nullptr;

void endWorker() {
    delete worker;
    worker = nullptr;
}

}  // namespace

void runOnWorker(const std::shared_ptr<ApartWork>& state, std::function<void(ApartWork&)> work) {
    try {
        work(*state);
    } catch (...) {
        state->thrown_ = std::current_exception();
    }
    // What the work captured goes here, on the worker, before the end is told.
    work = nullptr;
    state->done_.store(true, std::memory_order_release);
}

std::shared_ptr<ApartWork> runApart(std::function<void(ApartWork&)> work) {
    // Only the GUI thread hands out work, so making the worker needs no lock.
    if (!worker) {
        worker = new PrintWorker;
        qAddPostRoutine(endWorker);
    }
    auto state = std::make_shared<ApartWork>();
    worker->add({state, std::move(work)});
    return state;
}

}  // namespace platform
