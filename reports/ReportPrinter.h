#pragma once
// The one print engine of the report windows: it prints a list's cells, as they stood when the
// printout was asked for, by the report's print layout. It reads no window, so it may draw on a
// thread of its own.
#include "platform/controls/ListCells.h"
#include "reports/PrintLayout.h"
#include <QString>
#include <functional>

namespace platform {
class PageCanvas;
}  // namespace platform

namespace reports {

struct PrintedList {
    const PrintLayout& layout;
    platform::ListCells rows;
    QString totalLabel;  // the window's total label, for TotalSource::TotalLabel
    // Drawn on every page after the title, in the headings' font (the statement's date range).
    std::function<void(platform::PageCanvas&)> pageHeadExtra;
};

void printList(platform::PageCanvas& canvas, const PrintedList& printed);

}  // namespace reports
