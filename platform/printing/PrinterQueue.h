#pragma once
// Hands a whole PDF to a printer's CUPS queue, with every choice of the print dialog that the
// queue applies itself, as Qt's own printing would hand them.
#include <QString>
#include <QStringList>

class QPrinter;

namespace platform {

// The job's options as `lp` takes them (-o name=value ...), read on the GUI thread.
struct QueueJob {
    QString printer;
    QString title;
    QStringList arguments;
};

QueueJob queueJobFor(const QPrinter& printer);

// Queues `file` (which may go once this returns); false when the queue did not take it.
bool queueFile(const QueueJob& job, const QString& file);

}  // namespace platform
