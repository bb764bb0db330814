/*
 * Opens report windows one after another from a table and checks that each comes up with the
 * expected title, content size and list, and that nothing was recorded as shown along the way. The
 * table runs in a single test, so its rows share one company database, made by the fixture's
 * SetUp.
 */
#include "ReportsFixture.h"
#include "reports/ReportWindows.h"

namespace reports_tests {
namespace {

struct EntryPoint {
    void (*show)();
    const char* name;
    // Titles are not unique: the open invoices, sales tax and statement entries share one, so name
    // is what tells the windows apart.
    const char* title;
};

using ReportWindows = ReportsFixture;

TEST_F(ReportWindows, EveryEntryPointBringsItsReportWindowToTheFront) {
    const EntryPoint entryPoints[] = {
        {reports::showReportRegister, "reportRegister", "Register"},
        {reports::showReportOpenInvoices, "reportOpenInvoices", "Open Invoices Report"},
        {reports::showReportPaidInvoices, "reportPaidInvoices", "Paid Invoices Report"},
        {reports::showReportVoidInvoices, "reportVoidInvoices", "Void Invoices Report"},
        {reports::showReportEstimateList, "reportEstimateList", "Estimate List Report"},
        {reports::showReportInvoicedEstimates, "reportInvoicedEstimates", "Invoiced Estimates Report"},
        {reports::showReportSalesTax, "reportSalesTax", "Open Invoices Report"},
        {reports::showReportCustomerList, "reportCustomerList", "Customer List Report"},
        {reports::showReportCustomerByLocation, "reportCustomerByLocation", "Customer List By Location"},
        {reports::showReportStatement, "reportStatement", "Open Invoices Report"},
        {reports::showReportInStock, "reportInStock", "In Stock Inventory Report"},
        {reports::showReportInventoryMovement, "reportInventoryMovement", "Inventory Movement Report"},
        {reports::showReportCheck, "reportCheck", "Check Report"},
        {reports::showReportCash, "reportCash", "Cash Report"},
        {reports::showReportDebit, "reportDebit", "Debit Report"},
        {reports::showReportDeposit, "reportDeposit", "Deposit Report"},
        {reports::showReportByProduct, "reportByProduct", "By Product Report"},
        {reports::showReportExpenditures, "reportExpenditures", "Expenditures Report"},
    };
    for (const EntryPoint& entry : entryPoints) {
        reports::ReportWindow* window = open(entry.show, entry.name);
        // Stops the test at the first window that fails to open, since the checks below
        // dereference it; later entries then go unchecked.
        ASSERT_TRUE(window) << entry.name;
        EXPECT_EQ(window->windowTitle(), entry.title);
        EXPECT_EQ(window->content()->size(), QSize(725, 575));
        EXPECT_EQ(window->reportList()->parentWidget(), window->content());
    }
    // SetUp emptied this list, so an entry here comes from one of the opens above.
    EXPECT_TRUE(shown().isEmpty());
}

}  // namespace
}  // namespace reports_tests
