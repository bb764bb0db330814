#pragma once
// Which pages of a printout the print dialog asked for, and in what order.
#include <QList>
#include <QPageRanges>
#include <QString>

class QPrinter;

namespace platform {

// A list of pages as typed in the print dialog's "Pages" field, read as Qt's dialog reads it
// (QPageRanges::fromString: page numbers from 1 and ranges "3-5" that begin at their first page,
// separated by commas, spaces around each allowed), so that a list accepted prints what Qt would
// print. Qt takes a list it cannot read for every page.
struct PageList {
    QPageRanges pages;  // none where the list cannot be read
    QString refusal;    // the message where it cannot: what was not understood, and how a list is written
};
PageList readPageList(const QString& typed);

// What the print dialog of a printer queue asks the queue itself to do: print only some pages
// ("Pages": "2,4", "3-5") and only the odd or the even ones ("Page Set"). The printout picks
// its pages itself, so these are taken out of what goes to the queue.
struct QueueChoices {
    QPageRanges ranges;  // none: as the printer's own range says
    enum class Parity { All, Odd, Even } parity = Parity::All;
};

// Takes the queue's page choices out of `printer`'s options for the queue. `rangeOffered`:
// the dialog offered a range of pages, so Qt swapped odd and even where that range began on an
// even page (the job it expects starts there); the user's own choice is given back.
QueueChoices takeQueueChoices(QPrinter& printer, bool rangeOffered);

// The pages, as indexes from 0 into a printout of `pageCount` pages: the range asked for (every
// page when none), odd or even ones only when asked, the last first when asked, and each copy
// asked for where the printer does not make copies itself (a PDF file), collated or page by page.
QList<int> chosenPages(const QPrinter& printer, int pageCount, const QueueChoices& queue = {});

// Whether the range asked for and the odd or even pages leave no page whatever the printout's
// length ("1,3" with the even pages), rather than only pages past its end.
bool choiceLeavesNoPage(const QPrinter& printer, const QueueChoices& queue);

}  // namespace platform
