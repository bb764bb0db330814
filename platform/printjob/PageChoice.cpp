#include "platform/printjob/PageChoice.h"
#include "platform/printjob/PrinterQueue.h"
#include <QPrinter>
#include <algorithm>

namespace platform {

namespace {

QueueChoices::Parity parityNamed(const QString& value) {
    if (value == QLatin1String("odd")) return QueueChoices::Parity::Odd;
    if (value == QLatin1String("even")) return QueueChoices::Parity::Even;
    return QueueChoices::Parity::All;
}

QueueChoices::Parity swapped(QueueChoices::Parity parity) {
    switch (parity) {
    case QueueChoices::Parity::Odd: return QueueChoices::Parity::Even;
    case QueueChoices::Parity::Even: return QueueChoices::Parity::Odd;
    case QueueChoices::Parity::All: break;
    }
    return parity;
}

}  // namespace

QueueChoices takeQueueChoices(QPrinter& printer, bool rangeOffered) {
    QueueChoices taken;
    if (printer.outputFormat() != QPrinter::NativeFormat) return taken;
    const QStringList options = dialogQueueOptions(printer);
    QStringList kept;
    for (qsizetype at = 0; at + 1 < options.size(); at += 2) {
        const QString& name = options[at];
        if (name == QLatin1String("page-ranges")) {
            taken.ranges = QPageRanges::fromString(options[at + 1]);
        } else if (name == QLatin1String("page-set")) {
            taken.parity = parityNamed(options[at + 1]);
            // Qt's dialog: "If the application is selecting pages and the first page number is
            // even then need to adjust the odd-even accordingly".
            if (rangeOffered && printer.printRange() == QPrinter::PageRange && printer.fromPage() % 2 == 0)
                taken.parity = swapped(taken.parity);
        } else {
            kept << name << options[at + 1];
        }
    }
    if (kept.size() != options.size()) setDialogQueueOptions(printer, kept);
    return taken;
}

QList<int> chosenPages(const QPrinter& printer, int pageCount, const QueueChoices& queue) {
    QPageRanges ranges = queue.ranges;
    if (ranges.isEmpty() && printer.printRange() == QPrinter::PageRange) ranges = printer.pageRanges();
    QList<int> pages;
    for (int page = 1; page <= pageCount; ++page) {
        if (!ranges.isEmpty() && !ranges.contains(page)) continue;
        if (queue.parity == QueueChoices::Parity::Odd && page % 2 == 0) continue;
        if (queue.parity == QueueChoices::Parity::Even && page % 2 == 1) continue;
        pages << page - 1;
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst) std::reverse(pages.begin(), pages.end());
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(printer.copyCount(), 1);
    if (copies == 1) return pages;
    QList<int> copied;
    if (printer.collateCopies()) {
        for (int copy = 0; copy < copies; ++copy) copied << pages;
    } else {
        for (int page : pages) copied << QList<int>(copies, page);
    }
    return copied;
}

}  // namespace platform
