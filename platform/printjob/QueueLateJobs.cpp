#include "platform/printjob/QueueLateJobs.h"
#include <QCoreApplication>
#include <QThread>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

namespace platform {

namespace {

struct LateJob {
    QueueConnection connection;
    QByteArray queue;
};

// The thread that waits for the late answers, one after another, and what waits for it. Made on
// the first late job, ended with the application; connections still waiting then are closed.
// Hand-overs go through the standard library's mutex, which a ThreadSanitizer build sees.
class LateJobs {
public:
    LateJobs() : thread_(QThread::create([this] { serve(); })) {
        thread_->setObjectName(QStringLiteral("late print jobs"));
        thread_->start();
    }
    ~LateJobs() {
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        waiting_.notify_one();
        thread_->wait();
        // As the print worker's end: the thread's last unlock, taken here, shows that it is done.
        const std::lock_guard lock(mutex_);
    }

    void add(LateJob late) {
        {
            const std::lock_guard lock(mutex_);
            jobs_.push_back(std::make_unique<LateJob>(std::move(late)));
        }
        waiting_.notify_one();
    }

private:
    void serve() {
        // A request that asks again through a connection of libcups's own would wait without end.
        const OwnConnectionsOnly only;
        for (;;) {
            std::unique_ptr<LateJob> next;
            {
                std::unique_lock lock(mutex_);
                waiting_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
                if (ending_) return;
                next = std::move(jobs_.front());
                jobs_.pop_front();
            }
            withdraw(*next);
        }
    }

    // Waits for the answer, until the program ends, then withdraws the job it names.
    void withdraw(LateJob& late) {
        http_t* http = late.connection.http();
        httpSetTimeout(http, kQueueLookSeconds, keepWaiting, this);
        ipp_t* answer = cupsGetResponse(http, "/");
        const int id = ippGetInteger(ippFindAttribute(answer, "job-id", IPP_TAG_INTEGER), 0);
        ippDelete(answer);
        if (id > 0) cupsCancelJob2(http, late.queue.constData(), id, 1);
    }

    static int keepWaiting(http_t*, void* jobs) { return static_cast<LateJobs*>(jobs)->isEnding() ? 0 : 1; }

    bool isEnding() {
        const std::lock_guard lock(mutex_);
        return ending_;
    }

    std::mutex mutex_;
    std::condition_variable waiting_;
    std::deque<std::unique_ptr<LateJob>> jobs_;
    bool ending_ = false;
    std::unique_ptr<QThread> thread_;
};

// Made and used on the print worker only; ended on the GUI thread once every printout is done.
LateJobs* lateJobs = nullptr;

void endLateJobs() {
    delete lateJobs;
    lateJobs = nullptr;
}

}  // namespace

void withdrawOnceMade(QueueConnection connection, const QByteArray& queue) {
    if (!connection.http()) return;
    if (!lateJobs) {
        lateJobs = new LateJobs;
        qAddPostRoutine(endLateJobs);
    }
    lateJobs->add({std::move(connection), queue});
}

}  // namespace platform
