#include "platform/printing/PrinterQueue.h"
#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>

namespace platform {

namespace {

// Where Qt keeps the options the print dialog chose for the queue, as name, value, name, value ...
const auto kQueueOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

constexpr int kQueueingMs = 60000;

QString sides(const QPrinter& printer) {
    switch (printer.duplex()) {
    case QPrinter::DuplexNone: break;
    case QPrinter::DuplexAuto:
        return printer.pageLayout().orientation() == QPageLayout::Portrait ? QStringLiteral("two-sided-long-edge")
                                                                             : QStringLiteral("two-sided-short-edge");
    case QPrinter::DuplexLongSide: return QStringLiteral("two-sided-long-edge");
    case QPrinter::DuplexShortSide: return QStringLiteral("two-sided-short-edge");
    }
    return QStringLiteral("one-sided");
}

}  // namespace

QueueJob queueJobFor(const QPrinter& printer) {
    QueueJob job{printer.printerName(), printer.docName(), {}};
    const auto option = [&job](const QString& name, const QString& value) {
        job.arguments << QStringLiteral("-o") << (value.isEmpty() ? name : name + QLatin1Char('=') + value);
    };
    option(QStringLiteral("media"), printer.pageLayout().pageSize().key());
    const int copies = printer.copyCount();
    if (copies > 1) job.arguments << QStringLiteral("-n") << QString::number(copies);
    if (copies > 1 && printer.collateCopies()) option(QStringLiteral("Collate"), QStringLiteral("True"));
    option(QStringLiteral("sides"), sides(printer));
    if (printer.pageLayout().orientation() == QPageLayout::Landscape) option(QStringLiteral("landscape"), {});
    const QStringList chosen =
        printer.printEngine() ? printer.printEngine()->property(kQueueOptions).toStringList() : QStringList();
    for (qsizetype at = 0; at + 1 < chosen.size(); at += 2) option(chosen[at], chosen[at + 1]);
    return job;
}

bool queueFile(const QueueJob& job, const QString& file) {
    QProcess lp;
    lp.start(QStringLiteral("lp"), QStringList{QStringLiteral("-d"), job.printer, QStringLiteral("-t"), job.title}
                                       << job.arguments << QStringLiteral("--") << file);
    return lp.waitForFinished(kQueueingMs) && lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0;
}

}  // namespace platform
