#include "platform/printjob/server/QueueLateJobs.h"
#include "platform/threads/ServingThread.h"
#include <atomic>
#include <chrono>
#include <memory>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// How long the program's end waits for the server, for every late job together: a job the server
// answers meanwhile is withdrawn rather than left in the queue.
constexpr std::chrono::milliseconds kLastWait{2000};

struct LateJob {
    QueueConnection connection;
    QueueAnswer answer;
    QByteArray queue;
};

// When the thread below began to end; set by the thread that ends it.
std::atomic<Clock::rep> endingSince{0};

// Started by the print worker's work, so after the worker: it ends once the worker has handed it
// every late job, each then waited for within the last wait.
ServingThread& lateJobs() {
    static ServingThread thread(QStringLiteral("late print jobs"),
                                [] { endingSince.store(Clock::now().time_since_epoch().count()); });
    return thread;
}

// The server is looked at again only after a look's time without an answer: the wait gives up at
// the last look that ends within the last wait.
bool lastWaitOver() {
    if (!lateJobs().isEnding()) return false;
    const Clock::time_point since{Clock::duration{endingSince.load()}};
    const auto look = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kQueueLookSeconds));
    return Clock::now() + look > since + kLastWait;
}

int untilTheLastWaitIsOver(http_t*, void*) { return lastWaitOver() ? 0 : 1; }

// Waits for the answer, while the program runs and within its last wait, then withdraws the job
// it names.
void withdraw(LateJob& late) {
    if (lastWaitOver()) return;
    // A request that asks again through a connection of libcups's own would wait without end.
    const OwnConnectionsOnly only;
    http_t* http = late.connection.http();
    httpSetTimeout(http, kQueueLookSeconds, untilTheLastWaitIsOver, nullptr);
    const int id = late.answer.read() ? late.answer.integer("job-id") : 0;
    if (id > 0) cupsCancelJob2(http, late.queue.constData(), id, 1);
}

}  // namespace

void withdrawOnceMade(QueueConnection connection, QueueAnswer answer, const QByteArray& queue) {
    if (!connection.http()) return;
    auto late = std::make_shared<LateJob>(LateJob{std::move(connection), std::move(answer), queue});
    lateJobs().add([late] { withdraw(*late); });
}

}  // namespace platform
