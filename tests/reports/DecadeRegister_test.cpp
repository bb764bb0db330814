// The busy decade's invoices, at a tenth of their number, hold hundreds of totals that end in half
// a cent exactly. The Register shows every total as its exact decimal value rounded half away
// from zero, worked out here from the stored values as they were typed, and adds them to the cent.
#include "ExactDecimal.h"
#include "ReportsFixture.h"
#include "bench/BusyDecade.h"
#include "db/Database.h"
#include "reports/ReportWindows.h"
#include <map>

namespace reports_tests {
namespace {

using testing_support::ExactDecimal;

constexpr bench::BusyDecadeSize kTenthOfTheInvoices{.customers = 500, .items = 200, .services = 50,
                                                    .invoices = 5000, .invoiceLines = 25000, .partPaidOpen = 100,
                                                    .estimates = 0, .estimateLines = 0, .projects = 0, .jobs = 0};

class DecadeRegister : public ReportsFixture {
protected:
    void SetUp() override { bench::writeBusyDecade(1, kTenthOfTheInvoices); }
};

std::map<long long, ExactDecimal> exactInvoiceTotals() {
    std::map<long long, ExactDecimal> totals;
    db::Connection connection;
    EXPECT_TRUE(connection.connect());
    for (db::RecordSet line = connection.select(
             "select invoiceNumber, price, quantity, discount, primaryTax from tblInvoiceItems", {});
         !line.eof(); line.moveNext()) {
        const ExactDecimal amount = ExactDecimal::of(line.field("price").doubleValue()) *
                                        ExactDecimal::of(line.field("quantity").doubleValue()) -
                                    ExactDecimal::of(line.field("discount").doubleValue());
        ExactDecimal& total = totals[line.field("invoiceNumber").int64Value()];
        total = total + amount + amount * ExactDecimal::of(line.field("primaryTax").doubleValue());
    }
    return totals;
}

TEST_F(DecadeRegister, ShowsEveryInvoiceTotalAsItsExactValueRoundedToTheCent) {
    const std::map<long long, ExactDecimal> exact = exactInvoiceTotals();
    const auto halfCents = std::count_if(exact.begin(), exact.end(), [](const auto& total) {
        return total.second.endsInHalfCent();
    });
    ASSERT_GE(halfCents, 200);

    reports::ReportWindow* window = open(reports::showReportRegister, "reportRegister");
    ASSERT_TRUE(window);
    const platform::Listbox* list = window->reportList();
    ASSERT_EQ(list->listCount(), kTenthOfTheInvoices.invoices);
    QStringList wrong;
    long long cents = 0;
    for (int row = 0; row < list->listCount(); ++row) {
        const auto total = exact.find(list->cell(row, 0).toLongLong());
        const QString expected = total == exact.end() ? QString() : total->second.shown();
        if (total != exact.end()) cents += total->second.cents();
        if (list->cell(row, 3) != expected)
            wrong << list->cell(row, 0) + ": " + list->cell(row, 3) + " for " + expected;
    }
    EXPECT_EQ(wrong.size(), 0) << wrong.join("; ").toStdString();
    EXPECT_EQ(window->totalText().toStdString(), ExactDecimal::ofCents(cents).shown().toStdString());
}

// The decade's payments tell the truth, invoice by invoice: each payment is in whole cents, a
// "Paid" invoice's payments come to its total rounded to the cent, and every other invoice's fall
// short of it (some open ones are part-paid, the rest unpaid).
TEST_F(DecadeRegister, EveryPaidInvoiceIsPaidInFull) {
    std::map<long long, ExactDecimal> totals = exactInvoiceTotals();
    std::map<long long, ExactDecimal> paid;
    std::map<long long, int> paymentCount;
    QStringList wrong;
    db::Connection connection;
    ASSERT_TRUE(connection.connect());
    for (db::RecordSet payment = connection.select("select invoiceNumber, paymentAmount from tblPayments", {});
         !payment.eof(); payment.moveNext()) {
        const long long number = payment.field("invoiceNumber").int64Value();
        const ExactDecimal amount = ExactDecimal::of(payment.field("paymentAmount").doubleValue());
        if (!(amount == ExactDecimal::ofCents(amount.cents())) || amount.cents() <= 0)
            wrong << QString::number(number) + " has a payment of " + amount.exact();
        paid[number] = paid[number] + amount;
        ++paymentCount[number];
    }
    int invoices = 0;
    int paidInvoices = 0;
    int paidInSeveral = 0;
    int openInvoices = 0;
    int partPaid = 0;
    // The numbering's inactive seed row is no invoice of the business.
    for (db::RecordSet invoice =
             connection.select("select invoiceNumber, status from tblInvoices where active = 'Yes'", {});
         !invoice.eof(); invoice.moveNext()) {
        ++invoices;
        const long long number = invoice.field("invoiceNumber").int64Value();
        const QString status = invoice.field("status").stringValue();
        const ExactDecimal owed = ExactDecimal::ofCents(totals[number].cents());
        const ExactDecimal& payments = paid[number];
        const bool right = status == "Paid" ? payments == owed : payments.cents() < owed.cents();
        if (!right) wrong << QString::number(number) + " " + status + ": " + payments.exact() + " of " + owed.exact();
        if (status == "Paid") {
            ++paidInvoices;
            if (paymentCount[number] > 1) ++paidInSeveral;
        }
        if (status == "Open") {
            ++openInvoices;
            if (paymentCount[number] > 0) ++partPaid;
        }
    }
    EXPECT_EQ(invoices, kTenthOfTheInvoices.invoices);
    EXPECT_EQ(wrong.size(), 0) << wrong.size() << " wrong, the first: " << wrong.mid(0, 20).join("; ").toStdString();
    EXPECT_GE(paidInvoices, invoices * 8 / 10) << "most are Paid";
    EXPECT_GE(paidInSeveral, paidInvoices / 10) << "some are paid in a few payments";
    EXPECT_EQ(partPaid, kTenthOfTheInvoices.partPaidOpen) << "of " << openInvoices << " open invoices";
    EXPECT_GE(openInvoices - partPaid, 100) << "the other open ones are unpaid";
}

}  // namespace
}  // namespace reports_tests
