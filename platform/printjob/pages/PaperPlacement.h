#pragma once
// How a printout meets the paper: the paper of the locale, where a page drawn from the paper's
// corner goes on a printer that cannot print to the paper's edge, and how a page that needs
// more than the paper offers is scaled down to fit it whole.
#include <QLocale>
#include <QMarginsF>
#include <QPageSize>
#include <QPointF>
#include <QSizeF>

namespace platform {

// Letter where the locale measures in inches, A4 elsewhere.
QPageSize localePaper(const QLocale& locale);

// The shift that brings every layout inside the printable area, for the margins a printer
// cannot print on (in points): right by what the left margin takes of the layouts' own
// 20 points, down by the whole top margin, which the page titles reach. Sizes stay as they are.
QPointF printableShift(const QMarginsF& unprintable);

// The room a page drawn from its origin has on `paper` (points): from where printableShift()
// puts the origin, to 20 points short of the right and bottom edges (as the layouts' own left
// margin), or short of what the printer cannot print on there where that is more. Paper too
// small for such margins keeps a quarter of its width and height for them.
QSizeF pageRoom(QSizeF paper, const QMarginsF& unprintable);

// Printed text has a floor, in points: no text is printed smaller (its height) by what a paper
// does to it (a page scaled down); a printout that would go below it on a paper is laid out
// otherwise there, or refuses that paper. Across the page, a text that fits its room is printed as
// wide as its face is at its size (PrintedFont), so no narrower than the floor in that face. A
// text longer than its room (a long value, or one that a column narrowed for the paper no longer
// holds) is narrowed to fit it and no further, as the layouts choose: its width may go below the
// floor, its height not. Columns are narrowed only as far as a text of their size narrowed with
// them keeps the floor.
constexpr double kSmallestPrintedSize = 6.5;

// The scale a page laid out for `page` points is printed at where the paper leaves it `room`
// points (pageRoom()): 1 where it fits, otherwise what fits it whole (see placePage()).
double placedScale(QSizeF page, QSizeF room);

// Where a page laid out for `page` points goes on the paper, and at what scale.
struct PagePlacement {
    QPointF origin;  // where the page's origin lies on the paper, in points
    double scale = 1;
};

// Within its room a page keeps its size and is only shifted (printableShift()); a larger one is
// scaled down to fit the room whole, what it draws right of the layouts' left margin centred
// between the margins.
PagePlacement placePage(QSizeF page, QSizeF paper, const QMarginsF& unprintable);

}  // namespace platform
