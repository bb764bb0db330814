#pragma once
// Which pages of a printout the print dialog asked for, and in what order.
#include "platform/PrintSettings.h"
#include <QList>
#include <QPageRanges>
#include <QString>

namespace platform {

// A list of pages as typed in the print dialog's "Pages" field, read as Qt reads such a list
// (QPageRanges::fromString: page numbers from 1 and ranges "3-5" that begin at their first page,
// separated by commas, spaces around each allowed), so that a list accepted prints what Qt would
// print. Qt takes a list it cannot read for every page: such a list is refused.
struct PageList {
    QPageRanges pages;  // none where the list cannot be read
    QString refusal;    // the message where it cannot: what was not understood, and how a list is written
};
PageList readPageList(const QString& typed);

// The pages, as indexes from 0 into a printout of `pageCount` pages: those asked for (every page
// when none), odd or even ones only when asked, the last first when asked, and each copy asked for
// where the printer does not make copies itself (a PDF file), collated or page by page.
QList<int> chosenPages(const PrintSettings& settings, int pageCount);

// Whether the pages asked for and the odd or even pages leave no page whatever the printout's
// length ("1,3" with the even pages), rather than only pages past its end.
bool choiceLeavesNoPage(const PrintSettings& settings);

}  // namespace platform
