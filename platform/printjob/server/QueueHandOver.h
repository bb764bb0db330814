#pragma once
// Hands a whole PDF to a printer's CUPS queue through libcups, as Qt's own printing does (no
// child process is started), in steps that stop at Cancel: connecting, creating the job, sending
// the document block by block, closing it. A job the server made is cancelled again when the
// hand-over stops, so that no partial or cancelled job stays in the queue.
#include "platform/printjob/server/PrinterQueue.h"
#include "platform/printjob/apart/ApartWork.h"

class QIODevice;

namespace platform {

// How a hand-over to the queue ended.
struct HandOver {
    enum class Outcome { Queued, Cancelled, Failed } outcome;
    QString reason;  // Failed: why, in words the user can act on
};

// On the print worker: hands `document`, read from its start, to the queue as one job. Once
// `work` is cancelled, or when a step fails, a job the server already made is cancelled.
HandOver queueDocument(const QueueJob& job, QIODevice& document, ApartWork& work);

}  // namespace platform
