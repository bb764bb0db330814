#pragma once
// How a printout meets the paper: the paper of the locale, and where a page drawn from the
// paper's corner goes on a printer that cannot print to the paper's edge.
#include <QLocale>
#include <QMarginsF>
#include <QPageSize>
#include <QPointF>

namespace platform {

// Letter where the locale measures in inches, A4 elsewhere.
QPageSize localePaper(const QLocale& locale);

// The shift that brings every layout inside the printable area, for the margins a printer
// cannot print on (in points): right by what the left margin takes of the layouts' own
// 20 points, down by the whole top margin, which the page titles reach. Sizes stay as they are.
QPointF printableShift(const QMarginsF& unprintable);

}  // namespace platform
