/*
 * Opens the ledger windows, one for each payment type, one for expenditures and one by product,
 * and checks their rows, captions and totals on a few transactions. The fixture adds them after an
 * opening deposit that is already there, so their numbers start at 2. Most windows list their rows
 * on opening; the by-product window waits for a choice in its box and reads again at each new one.
 * Further tests take the database away, add half cents and follow the amounts into the printout.
 */
#include "ReportsFixture.h"
#include "app/ConnectOrReport.h"
#include "db/Database.h"
#include "platform/printjob/pages/RecordingCanvas.h"
#include "reports/ReportWindows.h"
#include <QFile>

namespace reports_tests {
namespace {

using reports::ReportWindow;

class LedgerReports : public ReportsFixture {
protected:
    void SetUp() override {
        ReportsFixture::SetUp();
        addLedgerProduct(1, "Paper");
        // Marked "No", but still offered in the product box and still named in the rows of its
        // transactions.
        addLedgerProduct(2, "Ink", "No");
        addTransaction("Check", 1234.5, 1, "Reams", "101");  // 2
        addTransaction("Cash", 20, 2, "Cartridge");           // 3
        addTransaction("Debit", 0, 1, "Fee");                 // 4
        // Left out of the Check and Expenditures lists, and its 15.00 out of their totals, since
        // no product 99 exists.
        addTransaction("Check", 15, 99, "Lost product");      // 5: its product row is missing
        addTransaction("Deposit", 100, 1, "Refund");          // 6
    }
};

// One ledger window and its expected texts. The caption is the label beside the total, and both
// rows and total are compared as shown, so separators and the dollar sign count.
struct LedgerCase {
    void (*show)();
    const char* name;
    const char* title;
    const char* caption;
    QList<QStringList> rows;
    const char* total;
};

class LedgerWindows : public LedgerReports, public ::testing::WithParamInterface<LedgerCase> {};

TEST_P(LedgerWindows, ListTheirTransactionsInTheLedgerMoneyFormatAndTotalWhatTheyList) {
    const LedgerCase& report = GetParam();
    ReportWindow* window = open(report.show, report.name);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), report.title);
    EXPECT_EQ(window->label("StaticText1")->text(), report.caption);
    EXPECT_EQ(rows(window), report.rows);
    EXPECT_EQ(window->totalText(), report.total);
}

// A zero amount is written .00, without a leading 0, and the total adds a dollar sign. Deposits
// start with the opening balance: 2,500.50 + 100.00 = 2,600.50. Expenditures take checks, cash and
// debits but no deposits: 1,234.50 + 20.00 + .00 = 1,254.50; their third column holds the check
// number and stays blank for the other types.
INSTANTIATE_TEST_SUITE_P(
    Reports, LedgerWindows,
    ::testing::Values(
        LedgerCase{reports::showReportCheck, "reportCheck", "Check Report", "Total Check Expenditures",
                   {{"Check", "3/5/2024", "101", "Reams", "Paper", "extra", "1,234.50", ""}}, "$1,234.50"},
        LedgerCase{reports::showReportCash, "reportCash", "Cash Report", "Total Cash Expenditures",
                   {{"Cash", "3/5/2024", "Cartridge", "Ink", "extra", "20.00", "", "3"}}, "$20.00"},
        LedgerCase{reports::showReportDebit, "reportDebit", "Debit Report", "Total Debit Expenditures",
                   {{"Debit", "3/5/2024", "Fee", "Paper", "extra", ".00", "", "4"}}, "$.00"},
        LedgerCase{reports::showReportDeposit, "reportDeposit", "Deposit Report", "Total Deposits",
                   {{"Deposit", "1/2/2024", "Opening", "Initial Balance", "", "2,500.50", "", "1"},
                    {"Deposit", "3/5/2024", "Refund", "Paper", "extra", "100.00", "", "6"}},
                   "$2,600.50"},
        LedgerCase{reports::showReportExpenditures, "reportExpenditures", "Expenditures Report", "Total Expenditures",
                   {{"Check", "3/5/2024", "101", "Reams", "Paper", "extra", "1,234.50", ""},
                    {"Cash", "3/5/2024", "", "Cartridge", "Ink", "extra", "20.00", ""},
                    {"Debit", "3/5/2024", "", "Fee", "Paper", "extra", ".00", ""}},
                   "$1,254.50"}));

// The two boxes run in step: the prompt has the ID -1 and each product its own. Paper lists a
// check, a debit and a deposit, and the total adds all three as positive amounts: 1,234.50 + .00 +
// 100.00 = 1,334.50. Going back to the prompt clears both list and total.
TEST_F(LedgerReports, ByProductOffersTheProductsAndListsEveryTypeOfTheChosenOne) {
    ReportWindow* window = open(reports::showReportByProduct, "reportByProduct");
    ASSERT_TRUE(window);
    EXPECT_EQ(entries(window, "category"), (QStringList{"Select...", "Paper", "Ink"}));
    EXPECT_EQ(entries(window, "categoryID"), (QStringList{"-1", "1", "2"}));
    EXPECT_EQ(window->reportList()->listCount(), 0);
    EXPECT_EQ(window->totalText(), "$.00");

    choose(window, "category", "Paper");
    EXPECT_EQ(column(window, 7), (QStringList{"2", "4", "6"}));
    EXPECT_EQ(window->totalText(), "$1,334.50");
    choose(window, "category", "Select...");
    EXPECT_EQ(window->reportList()->listCount(), 0);
    EXPECT_EQ(window->totalText(), "$.00");
}

// Nothing could be summed: the total reads zero, and the list keeps the rows it had.
TEST_F(LedgerReports, AnUnreachableDatabaseIsReportedAndLeavesAZeroTotal) {
    ReportWindow* byProduct = open(reports::showReportByProduct, "reportByProduct");
    ASSERT_TRUE(byProduct);
    choose(byProduct, "category", "Paper");
    // Removed only after Paper has been listed, so that the failed choice of Ink has earlier rows
    // to keep.
    ASSERT_TRUE(QFile::remove(db::databaseFilePath()));
    choose(byProduct, "category", "Ink");
    EXPECT_EQ(shown(), QStringList{app::kConnectIssue});
    EXPECT_EQ(column(byProduct, 7), (QStringList{"2", "4", "6"}));
    EXPECT_EQ(byProduct->totalText(), "$.00");

    const std::pair<void (*)(), const char*> windows[] = {{reports::showReportCheck, "reportCheck"},
                                                          {reports::showReportCash, "reportCash"},
                                                          {reports::showReportDebit, "reportDebit"},
                                                          {reports::showReportDeposit, "reportDeposit"},
                                                          {reports::showReportExpenditures, "reportExpenditures"}};
    for (const auto& [show, name] : windows) {
        SCOPED_TRACE(name);
        // Drops the messages of the windows before, so the check below proves that this window
        // reported the failure exactly once.
        shown().clear();
        ReportWindow* window = open(show, name);
        ASSERT_TRUE(window);
        EXPECT_EQ(shown(), QStringList{app::kConnectIssue});
        EXPECT_EQ(window->reportList()->listCount(), 0);
        EXPECT_EQ(window->totalText(), "$.00");
    }
}

// Amounts typed with a half cent show rounded up; the window's total and the printout's both
// add them as shown.
TEST_F(LedgerReports, TheWindowAndThePrintoutTotalTheAmountsAsShown) {
    // Each 10.005 shows as 10.01, so the total is 20.00 + 10.01 + 10.01 = 40.02. Adding the
    // amounts first and rounding afterwards would give 40.01, which differs from the sum of the
    // column.
    addTransaction("Cash", 10.005, 1, "Half a cent");
    addTransaction("Cash", 10.005, 1, "And another");
    ReportWindow* window = open(reports::showReportCash, "reportCash");
    ASSERT_TRUE(window);
    EXPECT_EQ(column(window, 5), (QStringList{"20.00", "10.01", "10.01"}));
    EXPECT_EQ(window->totalText(), "$40.02");
    platform::RecordingCanvas canvas;
    window->printOn(canvas);
    // The printed total has no dollar sign; the space before it keeps a longer number with the
    // same ending from matching.
    EXPECT_TRUE(canvas.log.last().endsWith(" 40.02")) << canvas.log.last().toStdString();
}

TEST_F(LedgerReports, PrintsAmountsInCourierAndSumsThemInTheBox) {
    // Texts of 30 characters, longer than their printed columns. The description is cut to 22 and
    // the product name to 25, with no mark after them. The log is searched for whole entries, so a
    // text one character longer would not match.
    execute("update tblLedgerTransaction set Description = ? where transactionID = 2", {QString(30, 'd')});
    execute("update tblLedgerProducts set productName = ? where productID = 1", {QString(30, 'p')});
    ReportWindow* window = open(reports::showReportExpenditures, "reportExpenditures");
    ASSERT_TRUE(window);
    platform::RecordingCanvas canvas;
    window->printOn(canvas);
    EXPECT_TRUE(canvas.log.contains("text 205 20 Expenditures Report"));
    EXPECT_TRUE(canvas.log.contains("text 185 110 " + QString(22, 'd')));
    EXPECT_TRUE(canvas.log.contains("text 340 110 " + QString(25, 'p')));
    // Both amounts end at the same right edge: 507 + 8 × 7 = 563 and 542 + 3 × 7 = 563.
    EXPECT_TRUE(canvas.log.contains("text 507 110 1,234.50"));
    EXPECT_TRUE(canvas.log.contains("text 542 144 .00"));
    // The box around the total is closed first, then the font is set, and the sum comes last. It
    // ends at 501 + 8 × 7 = 557, inside the box's right side at 565.
    EXPECT_EQ(canvas.log.mid(canvas.log.size() - 6),
              (QStringList{"line 495 650 495 670", "line 495 670 565 670", "line 565 670 565 650", "font Courier",
                           "text 450 665 Total: ", "text 501 665 1,254.50"}));
}

}  // namespace
}  // namespace reports_tests
