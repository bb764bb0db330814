/*
 * Opens the register, the invoice lists and the estimate list on a small set of documents and
 * compares windows, rows and totals with figures worked out by hand or by a second query. The
 * DocumentReports fixture writes the documents, a test may change the tables, and only then does
 * it open the report, because a window reads its rows when it opens and keeps them. DocumentLists
 * runs one body over several reports, taking the expected texts from its parameter. The later
 * tests cover empty lists, reopening, a missing or damaged database and lists of thousands of
 * rows.
 */
#include "ReportsFixture.h"
#include "app/ConnectOrReport.h"
#include "db/Database.h"
#include "reports/ReportWindows.h"
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace reports_tests {
namespace {

using reports::ReportWindow;

// Five invoices, of which the register lists four: 1004 falls out because no customer 99 exists.
// The others cover a discounted and taxed line, an amount with a thousands separator, an invoice
// without lines and one with two lines. Many tests here rely on these exact numbers, so a row
// added to SetUp changes their expected counts and totals.
class DocumentReports : public ReportsFixture {
protected:
    void SetUp() override {
        ReportsFixture::SetUp();
        addCustomer(1, "Acme");
        addCustomer(2, "Baker's Supply");
        // Marked "No", yet its invoice 1003 and its estimate 1002 are still expected in the lists.
        addCustomer(3, "Gone Ltd", QString(), "No");
        addInvoice(1001, "2024-01-05", 1, "Open");
        addInvoiceLine(1001, 2, 10, 1, 0.06);  // 19.00 and 1.14 tax
        addInvoice(1002, "2024-01-06", 2, "Paid");
        addInvoiceLine(1002, 1, 1234.5);
        addInvoice(1003, "2024-01-07", 3, "Void");  // no lines
        addInvoice(1004, "2024-01-08", 99, "Open");  // its customer is missing
        addInvoiceLine(1004, 1, 5);
        addInvoice(1005, "2024-01-09", 1, "Open");
        addInvoiceLine(1005, 1, 0.5);
        addInvoiceLine(1005, 3, 0.25);
        // A payment of 1 against a total of 1.25. The register still shows 1.25 for 1005, and the
        // open list still adds it whole, so payments are not taken off the totals.
        addPayment(1005, 1);
    }
};

TEST_F(DocumentReports, RegisterListsEveryInvoiceAboveTheSeedWithItsTotalFromTheLines) {
    ReportWindow* window = open(reports::showReportRegister, "reportRegister");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), "Register");
    // The second line of 1005 gives 3 × 0.25 = 0.75, which with 0.50 makes 1.25. Invoice 1003 has
    // no lines, so its total is blank rather than 0.00.
    EXPECT_EQ(rows(window), (QList<QStringList>{{"1001", "1/5/2024", "Acme", "20.14", "Open"},
                                                {"1002", "1/6/2024", "Baker's Supply", "1,234.50", "Paid"},
                                                {"1003", "1/7/2024", "Gone Ltd", "", "Void"},
                                                {"1005", "1/9/2024", "Acme", "1.25", "Open"}}));
    // 20.14 + 1,234.50 + 1.25; the 5.00 of the unlisted 1004 is not in it.
    EXPECT_EQ(window->totalText(), "1,255.89");
    const platform::Listbox* list = window->reportList();
    const int alignments[] = {1, 1, 1, 3, 3};
    for (int col = 0; col < 5; ++col) EXPECT_EQ(list->columnAlignment(col), alignments[col]) << col;
    EXPECT_EQ(list->heading(3), "Invoice Total");
}

// The totals are read in ranges of numbers: each is the total of one pass over all the lines, as
// shown to the cent, lines with no invoice at either end of the numbers too.
TEST_F(DocumentReports, TotalsReadInRangesAreThoseOfOnePassOverEveryLine) {
    // Sixty invoices, 1006 to 1065, alternating between customers 1 and 2, so that none of them
    // drops out of the list.
    execute("with recursive n(i) as (select 0 union all select i + 1 from n where i < 59) "
            "insert into tblInvoices (invoiceNumber, invoiceDate, customerID, status, active) "
            "select 1006 + i, '2024-02-01 00:00:00', 1 + i % 2, 'Paid', 'Yes' from n");
    // Five hundred lines spread over 1006 to 1064, with prices and quantities that give fractions
    // of a cent: for i = 1, invoice 1007 gets 0.17 × 1.5 = 0.255 before discount and tax. As i %
    // 59 stops at 58, invoice 1065 gets no line.
    execute("with recursive n(i) as (select 0 union all select i + 1 from n where i < 499) "
            "insert into tblInvoiceItems (lineID, invoiceNumber, price, quantity, discount, primaryTax) "
            "select 10000 + i, 1006 + i % 59, 0.1 * (i % 7) + 0.07, 1 + i % 3 * 0.5, (i % 5) * 0.01, 0.0725 from n");
    // Computes the expected totals with a single grouped query and compares them with the
    // register's cells. It returns void because ASSERT macros need that, and a failed ASSERT
    // leaves only the lambda, not the test.
    const auto expectOnePassTotals = [] {
        QHash<long long, platform::Decimal> onePass;
        db::Connection connection;
        ASSERT_TRUE(connection.connect());
        connection.forEachRow("select invoiceNumber, documentTotal(quantity, price, discount, primaryTax) "
                              "from tblInvoiceItems group by invoiceNumber", {}, [&](const db::RowReader& total) {
            onePass.insert(total.field(0).int64Value(), total.decimal(1));
        });
        ReportWindow* window = open(reports::showReportRegister, "reportRegister");
        ASSERT_TRUE(window);
        const platform::Listbox* list = window->reportList();
        // The four invoices listed from SetUp and the sixty new ones. Lines without an invoice
        // must not add rows, so the count is the same on the second call.
        ASSERT_EQ(list->listCount(), 64);
        for (int row = 0; row < list->listCount(); ++row) {
            const long long number = list->value(row, 0).toLongLong();
            // 1003 is checked for a null cell by name. 1065 has no lines either, but goes through
            // the other branch, where onePass has no entry and value() gives a default Decimal.
            if (number == 1003) EXPECT_TRUE(list->value(row, 3).isNull());
            else EXPECT_EQ(list->value(row, 3).value<platform::Decimal>(), onePass.value(number).rounded(2)) << number;
        }
        // Without this the second call would get the same window back, with the totals read before
        // the extra lines were added.
        window->close();
    };
    expectOnePassTotals();
    // The second number is the largest a signed 64-bit integer holds, so a range whose end is
    // worked out as one past the highest number would overflow here.
    execute("insert into tblInvoiceItems (lineID, invoiceNumber, price, quantity) values (20000, -5, 1, 1), "
            "(20001, 9223372036854775807, 1, 1)");
    expectOnePassTotals();
}

// One report and what it must show: the function that opens it, the name its window is found by,
// its title, the numbers in its first column in order, and the total as formatted text.
struct ListCase {
    void (*show)();
    const char* name;
    const char* title;
    QStringList numbers;
    const char* total;
};

class DocumentLists : public DocumentReports, public ::testing::WithParamInterface<ListCase> {};

// The estimates take numbers 1001 to 1003, which invoices use too, so a list that read the wrong
// table would show other rows or totals. Estimate 1001 comes to 19.00 + 1.14 = 20.14 like the
// invoice of that number, and 1003 has no lines.
TEST_P(DocumentLists, ListOnlyTheirStatusAndAddTheShownTotals) {
    addEstimate(1001, "2024-02-01", 1, "Open");
    addEstimateLine(1001, 2, 10, 1, 0.06);
    addEstimate(1002, "2024-02-02", 3, "Invoiced");
    addEstimateLine(1002, 1, 1234.5);
    addEstimate(1003, "2024-02-03", 2, "Void");
    const ListCase& report = GetParam();
    ReportWindow* window = open(report.show, report.name);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), report.title);
    EXPECT_EQ(column(window, 0), report.numbers);
    EXPECT_EQ(window->totalText(), report.total);
}

// Open invoices add 20.14 + 1.25 = 21.39, without 1004, whose customer is missing. The void list
// has one row with no amount and totals 0.00, unlike a list without rows, whose total is blank.
// The estimate list takes all three statuses: 20.14 + 1,234.50 = 1,254.64.
INSTANTIATE_TEST_SUITE_P(
    Reports, DocumentLists,
    ::testing::Values(ListCase{reports::showReportOpenInvoices, "reportOpenInvoices", "Open Invoices Report",
                               {"1001", "1005"}, "21.39"},
                      ListCase{reports::showReportPaidInvoices, "reportPaidInvoices", "Paid Invoices Report",
                               {"1002"}, "1,234.50"},
                      ListCase{reports::showReportVoidInvoices, "reportVoidInvoices", "Void Invoices Report",
                               {"1003"}, "0.00"},
                      ListCase{reports::showReportEstimateList, "reportEstimateList", "Estimate List Report",
                               {"1001", "1002", "1003"}, "1,254.64"},
                      ListCase{reports::showReportInvoicedEstimates, "reportInvoicedEstimates",
                               "Invoiced Estimates Report", {"1002"}, "1,234.50"}));

TEST_F(DocumentReports, NoInvoiceLeavesTheListAndTheTotalEmpty) {
    execute("delete from tblInvoices where invoiceNumber > 1000");
    ReportWindow* window = open(reports::showReportRegister, "reportRegister");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->reportList()->listCount(), 0);
    EXPECT_EQ(window->totalText(), "");
}

// Invoice 1006 is added while the window is open: the second open returns the same window, still
// with four rows, and only a window opened after closing reads the new one. Escape and Return both
// close it.
TEST_F(DocumentReports, OpeningAgainShowsTheSameWindowUntilItIsClosed) {
    ReportWindow* window = open(reports::showReportRegister, "reportRegister");
    addInvoice(1006, "2024-01-10", 2, "Open");
    EXPECT_EQ(open(reports::showReportRegister, "reportRegister"), window);
    EXPECT_EQ(column(window, 0).size(), 4);

    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    ReportWindow* reopened = open(reports::showReportRegister, "reportRegister");
    ASSERT_TRUE(reopened);
    EXPECT_NE(reopened, window);
    EXPECT_EQ(column(reopened, 0).last(), "1006");
    QTest::keyClick(reopened, Qt::Key_Return);
    EXPECT_FALSE(reopened->isVisible());
}

// Opening a database by path can create an empty file where there is none, hence the last check.
// The single message must come from opening the report, and the window still appears, with a blank
// total.
TEST_F(DocumentReports, AMissingDatabaseFileIsReportedOnceAndNotCreated) {
    ASSERT_TRUE(QFile::remove(db::databaseFilePath()));
    ReportWindow* window = open(reports::showReportRegister, "reportRegister");
    ASSERT_TRUE(window);
    EXPECT_EQ(shown(), QStringList{app::kConnectIssue});
    EXPECT_EQ(window->reportList()->listCount(), 0);
    EXPECT_EQ(window->totalText(), "");
    EXPECT_FALSE(QFile::exists(db::databaseFilePath()));
}

TEST_F(DocumentReports, AStatementTheDatabaseRejectsLeavesAnEmptyListAndIsToldOnce) {
    execute("drop table tblInvoiceItems");
    ReportWindow* window = open(reports::showReportRegister, "reportRegister");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->reportList()->listCount(), 0);
    EXPECT_EQ(window->totalText(), "");
    // Delivers events still waiting in the queue, so that a message posted for later, or a second
    // one, is counted by the check below.
    QCoreApplication::sendPostedEvents();
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().front().startsWith("This report could not be read from the database:"));
}

// A long list reads every row with its customers' names by key, in stretches and in parts: a
// document whose customer row is missing is left out there too, wherever it falls, a whole stretch
// of them among them, and the rows after them are all read; the open invoices' lines as well.
TEST_F(DocumentReports, LongListsLeaveOutTheDocumentsWhoseCustomerIsMissingWhereverTheyFall) {
    // Invoices 1006 to 23005, each with a line; 6,000 in a row and every seventh of the others of
    // customer 99, which is missing.
    execute("with recursive n(i) as (select 1006 union all select i + 1 from n where i < 23005) "
            "insert into tblInvoices (invoiceNumber, invoiceDate, customerID, status, active) "
            "select i, '2024-02-01 00:00:00', case when i between 9000 and 14999 or i % 7 = 0 then 99 else 1 + i % 2 "
            "end, 'Open', 'Yes' from n");
    execute("insert into tblInvoiceItems (invoiceNumber, price, quantity, discount, primaryTax) "
            "select invoiceNumber, 1.5, 1, 0, 0.1 from tblInvoices where invoiceNumber > 1005");
    db::Connection connection;
    ASSERT_TRUE(connection.connect());
    // Runs a select and collects its first column as text, the form in which column() returns the
    // window's cells, so the two can be compared directly.
    const auto listed = [&](const char* select) {
        QStringList numbers;
        connection.forEachRow(select, {}, [&](const db::RowReader& row) { numbers << row.string(0); });
        return numbers;
    };
    // The inner join is what leaves out documents without a customer row. It keeps 13,718 numbers:
    // 13,714 of the 22,000 new invoices, and 1001, 1002, 1003 and 1005.
    const QStringList withCustomers = listed(
        "select i.invoiceNumber from tblInvoices i join tblCustomers c on c.customerID = i.customerID "
        "where i.invoiceNumber > 1000 order by i.invoiceNumber");
    // Guards the test itself: were the list to become short, the checks below could pass without
    // exercising the reading of long lists.
    ASSERT_GT(withCustomers.size(), 4096 * 2);
    // A null query means the register's own list, withCustomers. The sales tax report has a row
    // for each line of an open invoice, so a number can repeat: 1005 comes twice, for its two
    // lines.
    const struct {
        void (*show)();
        const char* name;
        const char* numbers;  // of the rows it lists, in order
    } reports[] = {
        {reports::showReportRegister, "reportRegister", nullptr},
        {reports::showReportSalesTax, "reportSalesTax",
         "select i.invoiceNumber from tblInvoices i join tblInvoiceItems l on l.invoiceNumber = i.invoiceNumber "
         "join tblCustomers c on c.customerID = i.customerID where i.status = 'Open' and i.invoiceNumber > 1000 "
         "order by i.invoiceNumber, l.lineID"},
    };
    for (const auto& report : reports) {
        SCOPED_TRACE(report.name);
        ReportWindow* window = open(report.show, report.name);
        ASSERT_TRUE(window);
        const QStringList numbers = column(window, 0);
        EXPECT_EQ(numbers, report.numbers ? listed(report.numbers) : withCustomers);
        // A row kept without its customer's name would show as an empty text in the register's
        // third column.
        EXPECT_TRUE(column(window, 2).filter(QRegularExpression("^$")).isEmpty());
        window->close();
    }
}

}  // namespace
}  // namespace reports_tests
