#pragma once
// A job the server makes after the hand-over stopped waiting for it: Cancel while the server had
// not answered the request that creates the job. The request's connection is kept, and once the
// answer comes the job it names is cancelled and taken out of the queue's history, as a job
// already known is. The wait runs on a thread of its own, so that neither the window nor the next
// printout waits for a stopped server. As the program ends it waits at most two seconds more for
// such answers; a server still silent then finds the connection closed.
#include "platform/printjob/server/QueueAnswer.h"
#include "platform/printjob/server/QueueConnection.h"
#include <QByteArray>

namespace platform {

// On the print worker: takes `connection`, on which a request that creates a job in `queue`
// waits for `answer`, read as far as it came.
void withdrawOnceMade(QueueConnection connection, QueueAnswer answer, const QByteArray& queue);

}  // namespace platform
