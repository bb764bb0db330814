// Figures of older data, beyond what an invoice may now come to, show whole in the payments
// window: amounts of 18 digits, a credit's among them.
#include "PaymentsFixture.h"
#include "ShownWhole.h"

namespace payments_testing {
namespace {

using LargeFigures = PaymentsTest;

constexpr const char* kEighteenDigits = "576460752303423488";  // 2^59: a double holds it exactly

TEST_F(LargeFigures, ShowWholeInThePaymentsWindow) {
    struct Case {
        const char* what;
        const char* price;
        const char* discount;
        QStringList payments;
    };
    const Case cases[] = {
        {"a credit", "0", kEighteenDigits, {}},
        {"paid in two halves", kEighteenDigits, "0", {"288230376151711744", "288230376151711744"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newInvoice();
        const long long invoice = saveInvoice("1");
        execute("update tblInvoiceItems set price = ?, discount = ? where invoiceNumber = ?",
                {QString(c.price).toDouble(), QString(c.discount).toDouble(), invoice});
        storePayments(invoice, c.payments);
        arrowDown();
        openPayments();
        for (const char* figure : {"txtInvoiceAmount", "txtPaymentTotal", "txtRemaining"}) {
            EXPECT_TRUE(testing_support::shownWhole(payments()->label(figure)));
        }
        EXPECT_GE(text("txtInvoiceAmount").size(), 26);
        EXPECT_GE(text(c.payments.isEmpty() ? "txtRemaining" : "txtPaymentTotal").size(), 26);
    }
}

}  // namespace
}  // namespace payments_testing
