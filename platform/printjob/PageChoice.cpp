/*
 * Turns the print dialog's page choices into the list of pages to paint. readPageList() checks a
 * typed list and words its refusal, and takeQueueChoices() moves the page options out of the
 * printer's queue options into a QueueChoices. That value then goes to choiceLeavesNoPage() and
 * chosenPages(), which read the range and the parity from it through the same helpers. Page
 * numbers count from 1 until chosenPages() returns indexes from 0.
 */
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

// What Qt could not read in a list: it reads the pieces between the commas one by one and gives up
// at the first it cannot read.
QString notUnderstood(const QString& typed) {
    if (typed.trimmed().isEmpty()) return QStringLiteral("no page was named");
    const QStringList pieces = typed.split(QLatin1Char(','));
    // Each piece is tried alone, so the message names the first one at fault: in "1,,3" the second
    // piece is empty and neither first nor last, so nothing stands between two commas.
    for (qsizetype at = 0; at < pieces.size(); ++at) {
        if (!QPageRanges::fromString(pieces[at]).isEmpty()) continue;
        const QString piece = pieces[at].trimmed();
        if (piece.isEmpty() && at == 0) return QStringLiteral("nothing comes before the first comma");
        if (piece.isEmpty() && at + 1 == pieces.size()) return QStringLiteral("nothing follows the last comma");
        if (piece.isEmpty()) return QStringLiteral("nothing stands between two commas");
        const QStringList ends = piece.split(QLatin1Char('-'));
        // "7-3" turned is "3-7", which Qt reads, so the message can propose it. "a-3" turned is no
        // better and gets the general message below.
        const QString turned = ends.size() == 2 ? ends[1].trimmed() + QLatin1Char('-') + ends[0].trimmed() : QString();
        if (!turned.isEmpty() && !QPageRanges::fromString(turned).isEmpty())
            return QStringLiteral("\"%1\" runs backwards (write \"%2\")").arg(piece, turned);
        return QStringLiteral("\"%1\" is not a page or a range of pages").arg(piece);
    }
    return QStringLiteral("\"%1\" is not a list of pages").arg(typed.trimmed());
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

PageList readPageList(const QString& typed) {
    const QPageRanges pages = QPageRanges::fromString(typed);
    if (!pages.isEmpty()) return {pages, {}};
    return {{},
            QStringLiteral("The pages to print could not be read: %1. Write pages and ranges of pages separated by "
                           "commas, for example \"1-3, 5\".")
                .arg(notUnderstood(typed))};
}

QueueChoices takeQueueChoices(QPrinter& printer, bool rangeOffered) {
    QueueChoices taken;
    if (printer.outputFormat() != QPrinter::NativeFormat) return taken;
    const QStringList options = dialogQueueOptions(printer);
    QStringList kept;
    // Names and values alternate in the list, so the step is two. A name at the end without a
    // value is not looked at and is not kept.
    for (qsizetype at = 0; at + 1 < options.size(); at += 2) {
        const QString& name = options[at];
        if (name == QLatin1String("page-ranges")) {
            // A list that cannot be read leaves no ranges here, and the printer's own range then
            // decides.
            taken.ranges = readPageList(options[at + 1]).pages;
        } else if (name == QLatin1String("page-set")) {
            // With a range that begins on page 4, a user's "odd" arrives as "even" and is swapped
            // back below.
            taken.parity = parityNamed(options[at + 1]);
            // Qt's dialog: "If the application is selecting pages and the first page number is
            // even then need to adjust the odd-even accordingly".
            if (rangeOffered && printer.printRange() == QPrinter::PageRange && printer.fromPage() % 2 == 0)
                taken.parity = swapped(taken.parity);
        } else {
            kept << name << options[at + 1];
        }
    }
    // Left in the queue's options, the choices would be applied a second time, to a printout that
    // already holds only the chosen pages.
    if (kept.size() != options.size()) setDialogQueueOptions(printer, kept);
    return taken;
}

namespace {

QPageRanges rangesAskedFor(const QPrinter& printer, const QueueChoices& queue) {
    // Ranges given to the queue win over the printer's own; an empty result stands for every page.
    if (queue.ranges.isEmpty() && printer.printRange() == QPrinter::PageRange) return printer.pageRanges();
    return queue.ranges;
}

bool takesPage(const QueueChoices& queue, int page) {
    if (queue.parity == QueueChoices::Parity::Odd) return page % 2 == 1;
    if (queue.parity == QueueChoices::Parity::Even) return page % 2 == 0;
    return true;
}

}  // namespace

bool choiceLeavesNoPage(const QPrinter& printer, const QueueChoices& queue) {
    const QPageRanges ranges = rangesAskedFor(printer, queue);
    if (ranges.isEmpty()) return false;
    // For "1,3" with the even pages, 1 and 3 fail the parity and 2 is not in the ranges, so no
    // page is left. The first page that passes both ends the search.
    for (int page = ranges.firstPage(); page <= ranges.lastPage(); ++page)
        if (ranges.contains(page) && takesPage(queue, page)) return false;
    return true;
}

QList<int> chosenPages(const QPrinter& printer, int pageCount, const QueueChoices& queue) {
    const QPageRanges ranges = rangesAskedFor(printer, queue);
    QList<int> pages;
    // The tests use the page's number, the list its index: of 5 pages, the range 2-9 gives 1, 2,
    // 3, 4.
    for (int page = 1; page <= pageCount; ++page)
        if ((ranges.isEmpty() || ranges.contains(page)) && takesPage(queue, page)) pages << page - 1;
    // Turned round before copying, so that every copy runs last page first: two copies of three
    // pages give 2, 1, 0, 2, 1, 0 collated and 2, 2, 1, 1, 0, 0 otherwise.
    if (printer.pageOrder() == QPrinter::LastPageFirst) std::reverse(pages.begin(), pages.end());
    // A printer that makes the copies itself gets each page once, or the copies would be
    // multiplied.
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
