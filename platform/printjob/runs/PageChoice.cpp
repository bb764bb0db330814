/*
 * Turns the print dialog's page choice into work for the page loop. readPageList() lets Qt parse
 * the typed text and, on an empty result, has the text gone over again piece by piece to word the
 * refusal. chosenPages() then filters page numbers by range and parity, orders them and repeats
 * them for copies, and choiceLeavesNoPage() applies the same parity test without needing a page
 * count.
 */
#include "platform/printjob/runs/PageChoice.h"
#include <algorithm>

namespace platform {

namespace {

// What Qt could not read in a list: it reads the pieces between the commas one by one and gives up
// at the first it cannot read.
QString notUnderstood(const QString& typed) {
    if (typed.trimmed().isEmpty()) return QStringLiteral("no page was named");
    const QStringList pieces = typed.split(QLatin1Char(','));
    for (qsizetype at = 0; at < pieces.size(); ++at) {
        // Each piece is read alone to find the culprit: "1,5-3" passes "1" and stops at "5-3".
        if (!QPageRanges::fromString(pieces[at]).isEmpty()) continue;
        const QString piece = pieces[at].trimmed();
        if (piece.isEmpty() && at == 0) return QStringLiteral("nothing comes before the first comma");
        if (piece.isEmpty() && at + 1 == pieces.size()) return QStringLiteral("nothing follows the last comma");
        if (piece.isEmpty()) return QStringLiteral("nothing stands between two commas");
        const QStringList ends = piece.split(QLatin1Char('-'));
        // The ends are swapped as a trial: "5-3" becomes "3-5", which Qt reads, so that is
        // suggested. "a-b" stays unreadable when turned and gets the general message below.
        const QString turned = ends.size() == 2 ? ends[1].trimmed() + QLatin1Char('-') + ends[0].trimmed() : QString();
        if (!turned.isEmpty() && !QPageRanges::fromString(turned).isEmpty())
            return QStringLiteral("\"%1\" runs backwards (write \"%2\")").arg(piece, turned);
        return QStringLiteral("\"%1\" is not a page or a range of pages").arg(piece);
    }
    // Reached when each piece can be read alone though the whole could not.
    return QStringLiteral("\"%1\" is not a list of pages").arg(typed.trimmed());
}

// `page` is the number from 1, not the index, or odd and even would change places.
bool takesPage(PrintSettings::Parity parity, int page) {
    if (parity == PrintSettings::Parity::Odd) return page % 2 == 1;
    if (parity == PrintSettings::Parity::Even) return page % 2 == 0;
    return true;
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

bool choiceLeavesNoPage(const PrintSettings& settings) {
    const QPageRanges& ranges = settings.pages;
    // No ranges stands for every page, so either parity finds pages in a long enough printout.
    if (ranges.isEmpty()) return false;
    // The ranges set the bounds, not the printout: "1,3" with even pages tries 1, 2 and 3, finds
    // none that passes both tests, and gives true.
    for (int page = ranges.firstPage(); page <= ranges.lastPage(); ++page)
        if (ranges.contains(page) && takesPage(settings.parity, page)) return false;
    return true;
}

QList<int> chosenPages(const PrintSettings& settings, int pageCount) {
    QList<int> pages;
    for (int page = 1; page <= pageCount; ++page)
        if ((settings.pages.isEmpty() || settings.pages.contains(page)) && takesPage(settings.parity, page))
            pages << page - 1;
    // Reversed before the copies are made, so that each collated copy runs from its last page to
    // its first.
    if (settings.lastPageFirst) std::reverse(pages.begin(), pages.end());
    const int copies = settings.printerMakesCopies() ? 1 : std::max(settings.copies, 1);
    if (copies == 1) return pages;
    QList<int> copied;
    // Indexes 0, 1 in two copies become 0, 1, 0, 1 collated, and 0, 0, 1, 1 otherwise.
    if (settings.collate) {
        for (int copy = 0; copy < copies; ++copy) copied << pages;
    } else {
        for (int page : pages) copied << QList<int>(copies, page);
    }
    return copied;
}

}  // namespace platform
