#pragma once
// A job for a printer's CUPS queue: every choice of the print dialog that the queue applies
// itself, as Qt's own printing sends them.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QPrinter;

namespace platform {

// The job's options as CUPS names them, read on the GUI thread.
struct QueueJob {
    QString printer;  // "queue" or "queue/instance"
    QString title;
    QList<QPair<QByteArray, QByteArray>> options;
};

QueueJob queueJobFor(const QPrinter& printer);

// The options Qt's print dialog chose for the queue, as name, value, name, value ...; set them
// to change what goes to the queue.
QStringList dialogQueueOptions(const QPrinter& printer);
void setDialogQueueOptions(QPrinter& printer, const QStringList& options);

}  // namespace platform
