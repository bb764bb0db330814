/*
 * Checks which invoice lines the sales tax report lists, how it rounds each tax, and what total
 * the window and the printout give. Tests insert invoices through the fixture, then open the
 * report, which fills its list without a further click, and print it to a canvas that logs its
 * drawing as text. The rows must be stored before the window is opened.
 */
#include "ReportsFixture.h"
#include "platform/printjob/pages/RecordingCanvas.h"
#include "reports/ReportWindows.h"

namespace reports_tests {
namespace {

using SalesTaxReport = ReportsFixture;

TEST_F(SalesTaxReport, ListsEachLineOfTheOpenInvoicesAndAddsTheTaxesAsShown) {
    addCustomer(1, "Acme");
    addInvoice(1001, "2024-01-05", 1, "Open");
    addInvoiceLine(1001, 1, 100, 0, 0.06);
    // A line at rate 0 is still listed, with a tax of 0.00.
    addInvoiceLine(1001, 2, 10, 1, 0);
    addInvoice(1002, "2024-01-06", 1, "Paid");
    addInvoiceLine(1002, 1, 100, 0, 0.06);
    addInvoice(1003, "2024-01-07", 1, "Void");
    addInvoiceLine(1003, 1, 100, 0, 0.06);
    addInvoice(1004, "2024-01-08", 99, "Open");  // its customer is missing
    addInvoiceLine(1004, 1, 100, 0, 0.06);
    addInvoice(1005, "2024-01-09", 1, "Open");
    addInvoiceLine(1005, 1, 3.34, 0, 0.1);  // 0.334 each
    addInvoiceLine(1005, 1, 3.34, 0, 0.1);

    reports::ReportWindow* window = open(reports::showReportSalesTax, "reportSalesTax");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), "Open Invoices Report");
    EXPECT_EQ(rows(window), (QList<QStringList>{{"1001", "1/5/2024", "Acme", "6.00", "0.06"},
                                                {"1001", "1/5/2024", "Acme", "0.00", "0"},
                                                {"1005", "1/9/2024", "Acme", "0.33", "0.1"},
                                                {"1005", "1/9/2024", "Acme", "0.33", "0.1"}}));
    // Adds the rounded rows: 6.00 + 0.00 + 0.33 + 0.33 = 6.66. The exact taxes come to 6.668,
    // which would show as 6.67.
    EXPECT_EQ(window->totalText(), "6.66");

    platform::RecordingCanvas canvas;
    window->printOn(canvas);
    EXPECT_TRUE(canvas.log.contains("text 200 20 Sales Tax Report"));
    EXPECT_EQ(canvas.log.last(), "text 422 665 6.66");
}

// Taxes of exactly half a cent, whose doubles fall a hair below it, a credit's among them: each
// shows rounded away from zero, and the window and the printout add them as shown.
TEST_F(SalesTaxReport, TaxesOfHalfACentShowRoundedAwayFromZero) {
    addCustomer(1, "Acme");
    addInvoice(1001, "2024-01-05", 1, "Open");
    addInvoiceLine(1001, 1, 76.1, 0, 0.05);  // 3.805
    addInvoiceLine(1001, 1, 130, 0, 0.0725);  // 9.425
    addInvoiceLine(1001, -1, 172, 0, 0.07375);  // -12.685

    reports::ReportWindow* window = open(reports::showReportSalesTax, "reportSalesTax");
    ASSERT_TRUE(window);
    EXPECT_EQ(column(window, 3), (QStringList{"3.81", "9.43", "-12.69"}));
    // 3.81 + 9.43 - 12.69 = 0.55; rounding each toward zero would give 3.80 + 9.42 - 12.68 = 0.54.
    EXPECT_EQ(window->totalText(), "0.55");
    platform::RecordingCanvas canvas;
    window->printOn(canvas);
    // The leading space makes the match take in the whole figure, so 10.55 would fail.
    EXPECT_TRUE(canvas.log.last().endsWith(" 0.55")) << canvas.log.last().toStdString();
}

TEST_F(SalesTaxReport, WithoutOpenInvoicesPrintsAZeroTotal) {
    reports::ReportWindow* window = open(reports::showReportSalesTax, "reportSalesTax");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->reportList()->listCount(), 0);
    // With no rows the window leaves its total blank, while the printout below still writes 0.00
    // on one page.
    EXPECT_EQ(window->totalText(), "");
    platform::RecordingCanvas canvas;
    window->printOn(canvas);
    EXPECT_EQ(canvas.pages, 1);
    EXPECT_EQ(canvas.log.last(), "text 422 665 0.00");
}

}  // namespace
}  // namespace reports_tests
