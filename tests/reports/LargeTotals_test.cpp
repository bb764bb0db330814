// A report's total of many documents or transactions shows whole beside its list: 19 digits in
// the invoice lists, 15 in the ledgers, credits with their sign.
#include "ReportsFixture.h"
#include "ShownWhole.h"
#include "reports/ReportWindows.h"

namespace reports_tests {
namespace {

// Each stands for its shortest text: 576,460,752,303,423,500 and 562,949,953,421,312.
constexpr double kEighteenDigits = 576460752303423488.0;  // 2^59
constexpr double kFifteenDigits = 562949953421312.0;      // 2^49

using LargeTotals = ReportsFixture;

TEST_F(LargeTotals, TheRegistersTotalOfTwoCreditsOf18DigitsShowsWhole) {
    addCustomer(1, "Acme");
    for (const int invoice : {1001, 1002}) {
        addInvoice(invoice, "2024-01-05", 1);
        addInvoiceLine(invoice, 1, 0, kEighteenDigits);
    }
    reports::ReportWindow* window = open(reports::showReportRegister, "reportRegister");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->totalText(), "-1,152,921,504,606,847,000.00");
    EXPECT_TRUE(testing_support::shownWhole(window->label("txtTotal")));
}

TEST_F(LargeTotals, ALedgersTotalOf15DigitsShowsWhole) {
    addLedgerProduct(1, "Paper");
    addTransaction("Check", -kFifteenDigits, 1, "Refund", "101");
    reports::ReportWindow* window = open(reports::showReportCheck, "reportCheck");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->totalText(), "-$562,949,953,421,312.00");
    EXPECT_TRUE(testing_support::shownWhole(window->label("txtTotal")));
}

}  // namespace
}  // namespace reports_tests
