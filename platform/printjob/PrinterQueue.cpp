#include "platform/printjob/PrinterQueue.h"
#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>

namespace platform {

namespace {

// Where Qt keeps the options the print dialog chose for the queue.
const auto kQueueOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QByteArray sides(const QPrinter& printer) {
    switch (printer.duplex()) {
    case QPrinter::DuplexNone: break;
    case QPrinter::DuplexAuto:
        return printer.pageLayout().orientation() == QPageLayout::Portrait ? "two-sided-long-edge"
                                                                             : "two-sided-short-edge";
    case QPrinter::DuplexLongSide: return "two-sided-long-edge";
    case QPrinter::DuplexShortSide: return "two-sided-short-edge";
    }
    return "one-sided";
}

}  // namespace

QueueJob queueJobFor(const QPrinter& printer) {
    QueueJob job{printer.printerName(), printer.docName(), {}};
    const auto option = [&job](const QByteArray& name, const QByteArray& value) { job.options.append({name, value}); };
    option("media", printer.pageLayout().pageSize().key().toUtf8());
    const int copies = printer.copyCount();
    if (copies > 1) option("copies", QByteArray::number(copies));
    if (copies > 1 && printer.collateCopies()) option("Collate", "True");
    option("sides", sides(printer));
    if (printer.pageLayout().orientation() == QPageLayout::Landscape) option("landscape", "true");
    const QStringList chosen = dialogQueueOptions(printer);
    for (qsizetype at = 0; at + 1 < chosen.size(); at += 2) option(chosen[at].toUtf8(), chosen[at + 1].toUtf8());
    return job;
}

QStringList dialogQueueOptions(const QPrinter& printer) {
    return printer.printEngine() ? printer.printEngine()->property(kQueueOptions).toStringList() : QStringList();
}

void setDialogQueueOptions(QPrinter& printer, const QStringList& options) {
    if (printer.printEngine()) printer.printEngine()->setProperty(kQueueOptions, options);
}

}  // namespace platform
