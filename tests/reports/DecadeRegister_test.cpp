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
                                                    .invoices = 5000, .invoiceLines = 25000, .payments = 2000,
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

// The decade's payments pay what is owed: every "Paid" invoice's payments come to its total to
// the cent, and an open invoice's fall short of it.
TEST_F(DecadeRegister, EveryPaidInvoiceIsPaidInFull) {
    const std::map<long long, ExactDecimal> totals = exactInvoiceTotals();
    std::map<long long, ExactDecimal> paid;
    db::Connection connection;
    ASSERT_TRUE(connection.connect());
    for (db::RecordSet payment = connection.select("select invoiceNumber, paymentAmount from tblPayments", {});
         !payment.eof(); payment.moveNext()) {
        ExactDecimal& sum = paid[payment.field("invoiceNumber").int64Value()];
        sum = sum + ExactDecimal::of(payment.field("paymentAmount").doubleValue());
    }
    int paidInvoices = 0;
    QStringList wrong;
    for (db::RecordSet invoice = connection.select("select invoiceNumber, status from tblInvoices", {});
         !invoice.eof(); invoice.moveNext()) {
        const long long number = invoice.field("invoiceNumber").int64Value();
        const auto payments = paid.find(number);
        const auto total = totals.find(number);
        if (payments == paid.end() || total == totals.end()) continue;
        const bool fullyPaid = payments->second.cents() >= total->second.cents();
        const QString status = invoice.field("status").stringValue();
        if (status == "Paid") ++paidInvoices;
        if (fullyPaid != (status == "Paid")) wrong << QString::number(number) + " " + status;
    }
    EXPECT_GE(paidInvoices, 1500);
    EXPECT_EQ(wrong.size(), 0) << wrong.join("; ").toStdString();
}

}  // namespace
}  // namespace reports_tests
