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

}  // namespace
}  // namespace reports_tests
