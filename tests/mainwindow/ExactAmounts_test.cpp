// Lines typed on the Invoice tab as a person types them, followed to every place their figures
// reach: the tab's totals, the printed invoice, the Register, the sales tax report, the
// statement, and the payments that pay the invoice. Each figure is the exact value of the decimals
// typed, rounded half away from zero to the cent: worked out in doubles and guessed back, every
// one of these comes out a cent off.
#include "DocumentTabFixture.h"
#include "PdfText.h"
#include "ShownReport.h"
#include "payments/PaymentsWindow.h"
#include "platform/Conversions.h"
#include "reports/ReportWindow.h"
#include "reports/ReportWindows.h"

namespace {

using testing_support::execute;
using testing_support::query;

struct FollowedLine {
    const char* what;
    const char* price;
    const char* quantity;
    const char* discount;
    const char* rate;
    // As shown: Sub Total, Sales Tax, Total.
    const char* subTotal;
    const char* tax;
    const char* total;
};

void PrintTo(const FollowedLine& line, std::ostream* os) { *os << line.what; }

class ExactAmounts : public testing_support::DocumentTabTest, public ::testing::WithParamInterface<FollowedLine> {
protected:
    ExactAmounts() : DocumentTabTest(testing_support::kInvoicePage) {}

    void SetUp() override {
        createCompanyWithCustomers();
        openMainWindow();
        showDocumentPage();
    }

    // The invoice of the case's one line, saved for Beta and shown again on the tab.
    long long saveTypedInvoice(const FollowedLine& line) {
        chooseCustomer("Beta");
        type("txtTaxRate", line.rate);
        addLine("Typed", line.price, line.quantity, line.discount);
        click("invoiceSave");
        arrowDown();
        return window->label("txtInvoiceNumber")->text().toLongLong();
    }

    // Presses Print and answers the print dialog with a PDF file; its words.
    QStringList printedWords() {
        const QString pdf = testing_support::dataHome() + "/invoice.pdf";
        testing_support::recorder().printAnswers = QStringList{pdf};
        click("PushButton9");
        QStringList words;
        for (const testing_support::PdfWord& word : testing_support::pdfWords(pdf)) words << word.text;
        return words;
    }

    static payments::paymentsWindow* payments() { return payments::paymentsWindow::ifOpen(); }
    static void pay(const QString& amount) {
        testing_support::type(payments(), "txtAmount", amount);
        testing_support::click(payments(), "cashButton");
        testing_support::click(payments(), "applyPayment");
    }
    static QString status(long long invoice) {
        return query("select status from tblInvoices where invoiceNumber = ?", {invoice}).value(0).toString();
    }
};

TEST_P(ExactAmounts, ReachEveryWindowAndPrintoutRoundedOnce) {
    const FollowedLine& line = GetParam();
    const long long invoice = saveTypedInvoice(line);
    ASSERT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    EXPECT_EQ(totals().mid(1), (QStringList{line.subTotal, line.tax, line.total}));
    EXPECT_EQ(row(0).value(6), line.tax) << "the line's tax";
    EXPECT_EQ(row(0).value(7), line.subTotal) << "the line's amount";

    const QStringList printed = printedWords();
    ASSERT_TRUE(printed.contains("Typed")) << printed.join(" ").toStdString();
    EXPECT_TRUE(printed.contains(line.total)) << "the line with its tax and the Amount Due";
    EXPECT_TRUE(printed.contains(line.tax));
    EXPECT_TRUE(printed.contains(line.subTotal));

    reports::ReportWindow* registerWindow = testing_support::shownReport(reports::showReportRegister, "reportRegister");
    ASSERT_TRUE(registerWindow);
    EXPECT_EQ(registerWindow->reportList()->cell(0, 3), line.total);
    EXPECT_EQ(registerWindow->totalText(), line.total);
    registerWindow->close();

    reports::ReportWindow* salesTax = testing_support::shownReport(reports::showReportSalesTax, "reportSalesTax");
    ASSERT_TRUE(salesTax);
    EXPECT_EQ(salesTax->reportList()->cell(0, 3), line.tax);
    EXPECT_EQ(salesTax->totalText(), line.tax);
    salesTax->close();

    reports::ReportWindow* statement = testing_support::shownReport(reports::showReportStatement, "reportStatement");
    ASSERT_TRUE(statement);
    testing_support::choose(statement->popup("customer"), "Beta");
    const QDate today = QDate::currentDate();
    testing_support::type(statement, "txtBeginDate", platform::ShortDate(today.addDays(-1)));
    testing_support::type(statement, "txtEndDate", platform::ShortDate(today.addDays(1)));
    testing_support::click(statement, "PushButton2");
    EXPECT_EQ(statement->reportList()->cell(0, 2), line.total);
    EXPECT_EQ(statement->reportList()->cell(0, 4), line.total);
    statement->close();
    settle();

    // One cent short leaves the invoice open; the last cent pays it.
    click("paymentButton");
    ASSERT_TRUE(payments());
    EXPECT_EQ(payments()->label("txtInvoiceAmount")->text(), line.total);
    const platform::Decimal total = *platform::Decimal::ofDecimalText(QString(line.total).remove(',').toStdString());
    const platform::Decimal allButACent = total - platform::Decimal::ofCents(1);
    if (allButACent.sign() > 0) {
        pay(QString::fromStdString(allButACent.digits(2)));
        EXPECT_EQ(status(invoice), "Open");
        EXPECT_EQ(payments()->label("txtRemaining")->text(), "0.01");
    }
    pay(allButACent.sign() > 0 ? QStringLiteral("0.01") : QString::fromStdString(total.digits(2)));
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    EXPECT_EQ(status(invoice), "Paid");
    EXPECT_EQ(payments()->label("txtRemaining")->text(), "0.00");
}

INSTANTIATE_TEST_SUITE_P(
    TypedAsPeopleType, ExactAmounts,
    ::testing::Values(
        FollowedLine{"10.97 x 15.098 at 4.166 %", "10.97", "15.098", "0", "0.04166", "165.63", "6.90", "172.52"},
        FollowedLine{"a price of 1.0049999999", "1.0049999999", "1", "0", "0", "1.00", "0.00", "1.00"},
        FollowedLine{"0.01 at a rate of 0.49999999", "0.01", "1", "0", "0.49999999", "0.01", "0.00", "0.01"},
        FollowedLine{"a price of 12,345,678.0049999", "12345678.0049999", "1", "0", "0", "12,345,678.00", "0.00",
                  "12,345,678.00"},
        FollowedLine{"935,830,570.14 at 4.712 %", "935830570.14", "1", "0", "0.04712", "935,830,570.14",
                  "44,096,336.46", "979,926,906.60"},
        FollowedLine{"999,999,999.99 less a discount of 999,999,999.985", "999999999.99", "1", "999999999.985", "0",
                  "0.01", "0.00", "0.01"}));

}  // namespace
