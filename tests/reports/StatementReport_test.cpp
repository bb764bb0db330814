/*
 * Tests the statement report: a lookup by customer and date range, the money it works out for each
 * invoice, and the printed balance. Set-up stores a few customers and invoices and fixes the
 * clock, then lookUp() drives the window as a person would: choose, type both dates, click. Checks
 * then read the list, the recorded messages or the canvas log. Expected balances follow one rule:
 * total less payments, with a void invoice's total counted as nothing.
 */
#include "ReportsFixture.h"
#include "db/Database.h"
#include "platform/Conversions.h"
#include "platform/printjob/pages/RecordingCanvas.h"
#include "reports/ReportWindows.h"

namespace reports_tests {
namespace {

using reports::ReportWindow;

constexpr const char* kBeginInvalid = "The Beginning Date you entered is not valid.";
constexpr const char* kEndInvalid = "The Ending Date you entered is not valid.";

class StatementReport : public ReportsFixture {
protected:
    void SetUp() override {
        ReportsFixture::SetUp();
        // The moment of every lookup: noon on January 12, 2024.
        platform::SetClockForTesting(
            [] { return QDateTime(QDate(2024, 1, 12), QTime(12, 0)).toMSecsSinceEpoch() / 1000.0; });
        // Ids run against the alphabet, Zeta 1 and Acme 2, so a list sorted by name can be told
        // from one sorted by id.
        addCustomer(1, "Zeta");
        addCustomer(2, "Acme");
        addCustomer(3, "Gone", QString(), "No");
        addInvoice(1001, "2024-01-10", 2, "Open");
        addInvoiceLine(1001, 1, 1234.5);
        addPayment(1001, 200);
        addInvoice(1002, "2024-01-15", 2, "Open");  // no lines, no payments
        addInvoice(1003, "2024-01-20", 2, "Void");  // paid before it was voided
        addInvoiceLine(1003, 1, 50);
        addPayment(1003, 50);
        addInvoice(1004, "2024-01-31", 2, "Paid");
        addInvoiceLine(1004, 1, 10);
        addPayment(1004, 20);
        addInvoice(1005, "2024-01-16", 1, "Open");
        addInvoice(1006, "2024-01-17", 0, "Open");  // stored with the placeholder customer
    }
    // The clock is shared by the whole program, so the fixed noon has to be taken back or later
    // tests would run with it.
    void TearDown() override { platform::SetClockForTesting({}); }

    // Returns null if the window does not open, so callers assert on it first. Bad dates do not
    // stop the lookup here; their messages end up in shown().
    ReportWindow* lookUp(const QString& customer, const QString& begin, const QString& end) {
        ReportWindow* window = open(reports::showReportStatement, "reportStatement");
        if (!window) return nullptr;
        choose(window, "customer", customer);
        type(window, "txtBeginDate", begin);
        type(window, "txtEndDate", end);
        click(window, "PushButton2");
        return window;
    }
};

TEST_F(StatementReport, OffersTheActiveCustomersByNameBehindSelect) {
    ReportWindow* window = open(reports::showReportStatement, "reportStatement");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), "Open Invoices Report");
    EXPECT_EQ(entries(window, "customer"), (QStringList{"Select...", "Acme", "Zeta"}));
    // The two pop-ups run in parallel: entry 1 is Acme in one and id 2 in the other, with 0 behind
    // Select. A choice by name therefore has to move the id pop-up to the same place.
    EXPECT_EQ(entries(window, "customerID"), (QStringList{"0", "2", "1"}));
    choose(window, "customer", "Zeta");
    EXPECT_EQ(window->popup("customerID")->text(), "1");
    EXPECT_EQ(window->reportList()->listCount(), 0);
}

struct RangeCase {
    const char* begin;
    const char* end;
    QStringList messages;
    QStringList invoices;
};

TEST_F(StatementReport, ListsTheInvoicesDatedStrictlyBetweenTheBounds) {
    // A bound that cannot be read gives a message and then counts as the moment of the lookup,
    // noon on January 12. So a bad end date leaves 1001, of January 10, and a bad beginning date
    // leaves 1002 and 1003, with 1004 left out because its date equals the end. Bounds in reverse
    // order give no rows and no message.
    const RangeCase cases[] = {
        {"", "", {kBeginInvalid, kEndInvalid}, {}},
        {"1/1/2024", "", {kEndInvalid}, {"1001"}},
        {"", "1/31/2024", {kBeginInvalid}, {"1002", "1003"}},
        {"1/10/2024", "1/20/2024", {}, {"1002"}},
        {"1/15/2024", "1/15/2024", {}, {}},
        {"2/1/2024", "1/1/2024", {}, {}},
        {"2024-01-01", "2024-12-31", {}, {"1001", "1002", "1003", "1004"}},
        {"01/09/24", "not a date", {kEndInvalid}, {"1001"}},
    };
    for (const RangeCase& range : cases) {
        SCOPED_TRACE(std::string(range.begin) + " to " + range.end);
        shown().clear();
        ReportWindow* window = lookUp("Acme", range.begin, range.end);
        ASSERT_TRUE(window);
        EXPECT_EQ(shown(), range.messages);
        EXPECT_EQ(column(window, 0), range.invoices);
    }
}

TEST_F(StatementReport, ShowsEachInvoicesTotalPaymentsAndWhatRemainsOfTheShownTotal) {
    ReportWindow* window = lookUp("Acme", "1/1/2024", "2/1/2024");
    ASSERT_TRUE(window);
    // An invoice without lines has a blank total and a blank remainder, not 0.00. 1003 has a line
    // of 50.00, but being void it counts only its payment: 0 - 50.00 = -50.00.
    EXPECT_EQ(rows(window), (QList<QStringList>{{"1001", "1/10/2024", "1,234.50", "200.00", "1,034.50"},
                                                {"1002", "1/15/2024", "", "0.00", ""},
                                                {"1003", "1/20/2024", "Void: credit", "50.00", "-50.00"},
                                                {"1004", "1/31/2024", "10.00", "20.00", "-10.00"}}));
    const int alignments[] = {1, 1, 3, 3, 3};
    for (int col = 0; col < 5; ++col) EXPECT_EQ(window->reportList()->columnAlignment(col), alignments[col]);

    // The result is dropped and the old pointer read again, which relies on the entry point
    // reusing the same window. Select stands for customer 0, so the lookup finds invoice 1006.
    lookUp("Select...", "1/1/2024", "2/1/2024");
    EXPECT_EQ(column(window, 0), QStringList{"1006"});
}

// Lines that come to exactly 3,895.715, whose doubles add up to a hair less, and payments of
// 1,000.00, 0.10 and 0.20: what remains is the total as shown less the payments as shown.
TEST_F(StatementReport, WhatRemainsIsTheShownTotalLessTheShownPaymentsToTheCent) {
    addInvoice(1007, "2024-01-11", 1, "Open");
    const double lines[][3] = {{3.5, 40.28, 0},  {4.5, 67.17, 0}, {5, 56.49, 0},  {6, 70.7, 0},
                               {7.5, 127.08, 0}, {9, 20.11, 18.1}, {12, 69.39, 0}, {12, 73.81, 88.57}};
    for (const auto& [quantity, price, discount] : lines) addInvoiceLine(1007, quantity, price, discount);
    for (double payment : {1000.0, 0.1, 0.2}) addPayment(1007, payment);
    ReportWindow* window = lookUp("Zeta", "1/1/2024", "2/1/2024");
    ASSERT_TRUE(window);
    // 3,895.72 - 1,000.30 = 2,895.42; taking the payments from the unrounded total would leave a
    // hair under 2,895.415 and show 2,895.41. 1005 comes before 1007 despite its later date, so
    // the rows are not in date order.
    EXPECT_EQ(rows(window), (QList<QStringList>{{"1005", "1/16/2024", "", "0.00", ""},
                                                {"1007", "1/11/2024", "3,895.72", "1,000.30", "2,895.42"}}));
}

TEST_F(StatementReport, PrintsTheFieldsDateRangeAndTheSumOfWhatRemains) {
    ReportWindow* window = lookUp("Acme", "1/1/2024", "2/1/2024");
    ASSERT_TRUE(window);
    type(window, "txtBeginDate", "12/31/2023");  // after the lookup: printed, the rows stay
    platform::RecordingCanvas canvas;
    window->printOn(canvas);
    EXPECT_EQ(canvas.log.mid(12, 5), (QStringList{"size 12", "text 175 40 Date Range:", "text 250 40 12/31/2023",
                                                  "text 330 40 to", "text 350 40 2/1/2024"}));
    EXPECT_TRUE(canvas.log.contains("text 504 110 1,034.50"));  // 560 - 8 × 7
    // 1,034.50 - 50.00 - 10.00 = 974.50, with 1002's blank remainder adding nothing. Six
    // characters at 7 points, ending at 553, start at 511.
    EXPECT_EQ(canvas.log.mid(canvas.log.size() - 6),
              (QStringList{"line 425 650 425 670", "line 425 670 565 670", "line 565 670 565 650", "font Monaco",
                           "text 315 665 Total Balance: ", "text 511 665 974.50"}));
}

// A customer with open, partly paid, paid and void invoices, in whole cents so that the balance
// can be added apart from the program: a void invoice is owed by nobody, and what was paid on it
// stays the customer's, listed as their credit and taken off the balance, on screen and on paper.
TEST_F(StatementReport, AVoidInvoiceIsListedOnlyForWhatWasPaidOnItAsTheCustomersCredit) {
    // Whole cents and whole percents keep the expected sums free of floating-point rounding; they
    // become doubles only when stored or formatted.
    struct Line {
        int invoice;
        int quantity;
        long long priceCents;
        long long discountCents;
        int taxPercent;
    };
    struct Invoice {
        int number;
        const char* status;
        std::vector<long long> paymentsCents;
    };
    const Invoice invoices[] = {{2001, "Open", {}},     {2002, "Void", {}},          {2003, "Paid", {9050}},
                                {2004, "Open", {2340}}, {2005, "Void", {4000, 1234}}, {2006, "Void", {1}}};
    const Line lines[] = {{2001, 3, 1999, 0, 0},    {2001, 1, 25000, 1000, 5}, {2002, 1, 588489, 0, 0},
                          {2003, 2, 4525, 0, 0},    {2004, 10, 1234, 0, 0},    {2005, 1, 10000, 0, 0},
                          {2006, 1, 132880, 0, 0}};
    addCustomer(4, "Hughes Farm Shop");
    long long balanceCents = 0;
    QList<QStringList> listed;
    const auto money = [](long long cents) { return platform::Format(cents / 100.0, "#,###,##0.00"); };
    for (const Invoice& invoice : invoices) {
        addInvoice(invoice.number, "2024-01-05", 4, invoice.status);
        const bool voided = QString(invoice.status) == "Void";
        long long totalCents = 0;
        for (const Line& line : lines) {
            if (line.invoice != invoice.number) continue;
            addInvoiceLine(line.invoice, line.quantity, line.priceCents / 100.0, line.discountCents / 100.0,
                           line.taxPercent / 100.0, QString(), QString(), invoice.status);
            const long long amount = line.quantity * line.priceCents - line.discountCents;
            // The division drops fractions, so a line added to the table needs a tax in whole
            // cents: 24000 × 5 / 100 = 1200.
            totalCents += amount + amount * line.taxPercent / 100;  // whole cents in this fixture
        }
        long long paidCents = 0;
        for (long long cents : invoice.paymentsCents) {
            addPayment(invoice.number, cents / 100.0);
            paidCents += cents;
        }
        // A void invoice without payments, such as 2002, is stored but must not be listed, so it
        // stays out of the expected rows.
        if (voided && paidCents == 0) continue;
        const long long owedCents = (voided ? 0 : totalCents) - paidCents;
        balanceCents += owedCents;
        listed << QStringList{QString::number(invoice.number), "1/5/2024", voided ? "Void: credit" : money(totalCents),
                              money(paidCents), money(owedCents)};
    }
    // Checks the loop's own sum against one worked out by hand before it is used to judge the
    // report.
    ASSERT_EQ(balanceCents, 35962);  // 311.97 + 0.00 + 100.00 - 52.34 - 0.01
    const QString balance = money(balanceCents);

    ReportWindow* window = lookUp("Hughes Farm Shop", "1/1/2024", "2/1/2024");
    ASSERT_TRUE(window);
    EXPECT_EQ(rows(window), listed);
    platform::RecordingCanvas canvas;
    window->printOn(canvas);
    // The bars mark where an entry ends, so the cell search below cannot match just the front part
    // of a longer figure.
    const QString printed = canvas.log.join('|');
    for (const char* voidedWithoutPayments : {"2002", "5,884.89"})
        EXPECT_FALSE(printed.contains(voidedWithoutPayments)) << voidedWithoutPayments;
    EXPECT_FALSE(printed.contains("1,328.80")) << "a void invoice's total is no bill";
    for (const QStringList& row : listed)
        for (const QString& cell : row) EXPECT_TRUE(printed.contains(" " + cell + "|")) << cell.toStdString();
    // 2005 is the fourth row printed, as 2002 is skipped: rows 17 apart from 110 put it at 161.
    // The credit of six characters ends at 560, so it starts at 560 - 6 × 7 = 518.
    EXPECT_TRUE(printed.contains("text 211 161 Void: credit|text 385 161 52.34|text 518 161 -52.34"));
    EXPECT_EQ(canvas.log.mid(canvas.log.size() - 2),
              (QStringList{"text 315 665 Total Balance: ", "text 511 665 " + balance}));
}

// A customer whose invoices owe nothing (paid, or void without payments) has a Total Balance of
// 0.00, printed as the list adds it up.
TEST_F(StatementReport, AStatementThatOwesNothingPrintsABalanceOf0) {
    addCustomer(5, "Paid Up");
    addInvoice(2101, "2024-01-05", 5, "Paid");
    addInvoiceLine(2101, 1, 40);
    addPayment(2101, 40);
    addCustomer(6, "All Void");
    addInvoice(2102, "2024-01-05", 6, "Void");
    addInvoiceLine(2102, 1, 75);
    for (const char* customer : {"Paid Up", "All Void"}) {
        SCOPED_TRACE(customer);
        ReportWindow* window = lookUp(customer, "1/1/2024", "2/1/2024");
        ASSERT_TRUE(window);
        // A paid invoice keeps its row with 0.00, while a void one without payments has none; the
        // balance is 0.00 either way.
        EXPECT_EQ(column(window, 4), QString(customer) == "Paid Up" ? QStringList{"0.00"} : QStringList());
        platform::RecordingCanvas canvas;
        window->printOn(canvas);
        EXPECT_EQ(canvas.log.mid(canvas.log.size() - 2),
                  (QStringList{"text 315 665 Total Balance: ", "text 525 665 0.00"}));
    }
}

// A customer who paid more than they owe is owed the difference: the Total Balance says it is
// their credit, in words, rather than a bare negative figure they may read as owed.
TEST_F(StatementReport, ABalanceOwedToTheCustomerPrintsAsTheirCredit) {
    addCustomer(7, "Paid Ahead");
    addInvoice(2201, "2024-01-05", 7, "Void");
    addInvoiceLine(2201, 1, 2724.03);
    addPayment(2201, 2724.03);
    addInvoice(2202, "2024-01-06", 7, "Open");
    addInvoiceLine(2202, 1, 100);
    ReportWindow* window = lookUp("Paid Ahead", "1/1/2024", "2/1/2024");
    ASSERT_TRUE(window);
    // The list keeps the minus sign; on paper -2,724.03 + 100.00 = -2,624.03 loses it and gains
    // the word credit. Those 15 characters start at 553 - 15 × 7 = 448.
    EXPECT_EQ(column(window, 4), (QStringList{"-2,724.03", "100.00"}));
    platform::RecordingCanvas canvas;
    window->printOn(canvas);
    // Right-aligned at 553 as any total: 7 points a character.
    EXPECT_EQ(canvas.log.mid(canvas.log.size() - 2),
              (QStringList{"text 315 665 Total Balance: ", "text 448 665 2,624.03 credit"}));
}

TEST_F(StatementReport, AnEmptyListPrintsTheTotalBoxWithABalanceOf0) {
    ReportWindow* window = open(reports::showReportStatement, "reportStatement");
    ASSERT_TRUE(window);
    platform::RecordingCanvas canvas;
    window->printOn(canvas);
    EXPECT_EQ(canvas.log.mid(canvas.log.size() - 6),
              (QStringList{"line 425 650 425 670", "line 425 670 565 670", "line 565 670 565 650", "font Monaco",
                           "text 315 665 Total Balance: ", "text 525 665 0.00"}));
    // With no beginning date, "to" moves left: a date of ten characters puts it at 330, an empty
    // one 70 points earlier.
    EXPECT_TRUE(canvas.log.contains("text 260 40 to"));
}

TEST_F(StatementReport, ACustomerIdIsAValueNotStatementText) {
    ReportWindow* window = lookUp("Acme", "1/1/2024", "2/1/2024");
    ASSERT_TRUE(window);
    // Put straight into the SQL text, this id would add a condition that is true for any row.
    // Taken as a value it equals no customer's id, so the list filled by the first lookup comes
    // back empty.
    window->popup("customerID")->setItemText(window->popup("customerID")->listIndex(), "2' OR '1'='1");
    click(window, "PushButton2");
    EXPECT_EQ(window->reportList()->listCount(), 0);
    EXPECT_EQ(shown(), QStringList());
}

}  // namespace
}  // namespace reports_tests
