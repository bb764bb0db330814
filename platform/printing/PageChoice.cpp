/*
 * Builds the page list in a fixed order, range, then direction, then copies, so that each collated
 * copy of a reversed printout runs last page first.
 */
#include "platform/printing/PageChoice.h"
#include <QPrinter>
#include <algorithm>

namespace platform {

QList<int> chosenPages(const QPrinter& printer, int pageCount) {
    QList<int> pages;
    if (printer.printRange() == QPrinter::PageRange && !printer.pageRanges().isEmpty()) {
        // Ranges count from 1 and are cut to the printout: 2-9 of 4 pages gives 1, 2, 3.
        for (const QPageRanges::Range& range : printer.pageRanges().toRangeList())
            for (int page = std::max(range.from, 1); page <= std::min(range.to, pageCount); ++page) pages << page - 1;
    } else {
        for (int page = 0; page < pageCount; ++page) pages << page;
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst) std::reverse(pages.begin(), pages.end());
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(printer.copyCount(), 1);
    if (copies == 1) return pages;
    QList<int> copied;
    // Two copies of pages 0, 1 give 0, 1, 0, 1 collated, else 0, 0, 1, 1.
    if (printer.collateCopies()) {
        for (int copy = 0; copy < copies; ++copy) copied << pages;
    } else {
        for (int page : pages) copied << QList<int>(copies, page);
    }
    return copied;
}

}  // namespace platform
