#pragma once
// A job for a printer's CUPS queue: every choice of the print dialog that the queue applies
// itself, as Qt's own printing sends them, the printer's own options among them.
#include "platform/PrintSettings.h"
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace platform {

// The job's options as CUPS names them.
struct QueueJob {
    QString printer;  // "queue" or "queue/instance"
    QString title;
    QList<QPair<QByteArray, QByteArray>> options;
};

QueueJob queueJobFor(const PrintSettings& settings);

}  // namespace platform
