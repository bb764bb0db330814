#pragma once
// A job for a printer's CUPS queue: every choice of the print dialog that the queue applies
// itself, as Qt's own printing sends them, the printer's own options among them.
#include "platform/PrintSettings.h"
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace platform {

// The job's options as CUPS names them.
struct QueueJob {
    QString printer;  // "queue" or "queue/instance"
    QString title;
    QList<QPair<QByteArray, QByteArray>> options;
};

QueueJob queueJobFor(const PrintSettings& settings);

// Two-sided printing as CUPS names it ("two-sided-long-edge"), and back; none for another word.
QByteArray sidesKeyword(PrintSettings::Sides sides);
std::optional<PrintSettings::Sides> sidesNamed(const QByteArray& keyword);

}  // namespace platform
