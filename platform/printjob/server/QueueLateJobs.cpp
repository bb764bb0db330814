#include "platform/printjob/server/QueueLateJobs.h"
#include "platform/threads/ServingThread.h"
#include <memory>

namespace platform {

namespace {

struct LateJob {
    QueueConnection connection;
    QueueAnswer answer;
    QByteArray queue;
};

// Started by the print worker's work, so after the worker: it ends once the worker has handed it
// every late job. Jobs still waiting then are dropped, their connections closed.
ServingThread& lateJobs() {
    static ServingThread thread(QStringLiteral("late print jobs"));
    return thread;
}

int untilTheProgramEnds(http_t*, void*) { return lateJobs().isEnding() ? 0 : 1; }

// Waits for the answer, until the program ends, then withdraws the job it names.
void withdraw(LateJob& late) {
    if (lateJobs().isEnding()) return;
    // A request that asks again through a connection of libcups's own would wait without end.
    const OwnConnectionsOnly only;
    http_t* http = late.connection.http();
    httpSetTimeout(http, kQueueLookSeconds, untilTheProgramEnds, nullptr);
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
