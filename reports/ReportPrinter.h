#pragma once
// The one print engine of the report windows: it prints a list's cells, as they stood when the
// printout was asked for, by the report's print layout, a page at a time: as many rows as the
// page holds (31 on Letter and A4) under the page head, the total box on the last. It reads no
// window, so it may draw on a thread of its own.
#include "platform/controls/ListCells.h"
#include "platform/printjob/pages/PagedPrintout.h"
#include "reports/PrintLayout.h"
#include "reports/ReportPage.h"
#include <QString>
#include <functional>

namespace reports {

struct PrintedList {
    const PrintLayout& layout;
    platform::ListCells rows;
    QString totalLabel;  // the window's total label, for TotalSource::TotalLabel
    // Drawn on every page after the title, in the headings' font (the statement's date range).
    std::function<void(platform::PageCanvas&, const ReportPage&)> pageHeadExtra;
};

class ListPrintout : public platform::PagedPrintout {
public:
    explicit ListPrintout(PrintedList printed) : printed_(std::move(printed)) {}
    // Laid out again for each page; see ReportPage.
    QSizeF pageFor(QSizeF room) const override;
    int countPages(QSizeF page, platform::ApartWork& work) const override;
    void drawPage(int page, platform::PageCanvas& canvas) const override;

private:
    PrintedList printed_;
};

}  // namespace reports
