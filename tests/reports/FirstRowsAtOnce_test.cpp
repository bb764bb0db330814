// A report of thousands of rows shows its first rows as it opens, before the rest is read; code
// that reads the list sees every row, and the total adds them all; a printout prints them all, in
// the list's order.
#include "ReportsFixture.h"
#include "bench/BusyDecade.h"
#include "db/Database.h"
#include "platform/printjob/pages/RecordingCanvas.h"
#include "reports/ReportPage.h"
#include "reports/ReportWindows.h"
#include <algorithm>

namespace reports_tests {
namespace {

constexpr bench::BusyDecadeSize kFewThousands{.customers = 300, .items = 150, .services = 20, .invoices = 2000,
                                              .invoiceLines = 8000, .partPaidOpen = 50, .estimates = 400,
                                              .estimateLines = 1200, .projects = 0, .jobs = 0};

class FirstRowsAtOnce : public ReportsFixture {
protected:
    void SetUp() override { bench::writeBusyDecade(3, kFewThousands); }
};

struct LongReport {
    void (*show)();
    const char* name;
    const char* count;  // the rows the report lists
};

void PrintTo(const LongReport& report, std::ostream* os) { *os << report.name; }

const LongReport kLongReports[] = {
    {reports::showReportRegister, "reportRegister",
     "select COUNT(*) from tblInvoices i join tblCustomers c on c.customerID = i.customerID "
     "where invoiceNumber > (select MIN(invoiceNumber) from tblInvoices)"},
    {reports::showReportPaidInvoices, "reportPaidInvoices",
     "select COUNT(*) from tblInvoices where invoiceNumber > (select MIN(invoiceNumber) from tblInvoices) "
     "and status = 'Paid'"},
    {reports::showReportEstimateList, "reportEstimateList", "select COUNT(*) from tblEstimates where estimateNumber > (select MIN(estimateNumber) from tblEstimates)"},
    {reports::showReportSalesTax, "reportSalesTax",
     "select COUNT(*) from tblInvoiceItems l join tblInvoices i on i.invoiceNumber = l.invoiceNumber "
     "where i.status = 'Open' and i.invoiceNumber > (select MIN(invoiceNumber) from tblInvoices)"},
    {reports::showReportInStock, "reportInStock", "select COUNT(*) from tblInventoryItems"},
    {reports::showReportCustomerList, "reportCustomerList",
     "select COUNT(*) from tblCustomers where customerID > 0 and active = 'Yes'"},
};

// The first cell of every printed row, in order: the texts printed where the first row's first
// cell is, on the rows of each page.
QStringList printedFirstCells(const platform::RecordingCanvas& canvas, const QString& firstCell) {
    const auto first = std::find_if(canvas.texts.cbegin(), canvas.texts.cend(), [&](const auto& text) {
        return text.text == firstCell && text.y >= reports::kFirstRowY;
    });
    if (first == canvas.texts.cend()) return {};
    QStringList cells;
    for (const platform::RecordingCanvas::Text& text : canvas.texts)
        if (text.x == first->x && text.y >= reports::kFirstRowY) cells << text.text;
    return cells;
}

class LongReports : public FirstRowsAtOnce, public ::testing::WithParamInterface<LongReport> {};

TEST_P(LongReports, ShowTheirFirstRowsAtOnceAndEveryRowToCodeAndPrintout) {
    const LongReport& report = GetParam();
    reports::ReportWindow* window = open(report.show, report.name);
    ASSERT_TRUE(window);
    const int atOnce = window->reportList()->model()->rowCount();
    db::Connection connection;
    ASSERT_TRUE(connection.connect());
    const int listed = int(connection.scalarInteger(QString::fromUtf8(report.count)));
    ASSERT_GT(listed, 100);
    EXPECT_GT(atOnce, 0);
    EXPECT_LT(atOnce, 100);

    EXPECT_EQ(window->reportList()->listCount(), listed);
    EXPECT_EQ(window->reportList()->model()->rowCount(), listed);
    const QStringList shown = column(window, 0);
    platform::RecordingCanvas canvas;
    window->printOn(canvas);
    EXPECT_EQ(printedFirstCells(canvas, shown.value(0)), shown);
}

INSTANTIATE_TEST_SUITE_P(Reports, LongReports, ::testing::ValuesIn(kLongReports),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reports_tests
