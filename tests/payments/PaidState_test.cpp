// The paid state an invoice takes from its payments, in the database and on the Invoice tab,
// and the deletion of payments.
#include "PaymentsFixture.h"
#include "app/AppState.h"
#include "app/DocumentTabViews.h"
#include "payments/ConfirmPaymentDelete.h"
#include "platform/ErrorGuard.h"
#include <tuple>

namespace payments_testing {
namespace {

using PaidState = PaymentsTest;

// What the paid state locks on the Invoice tab.
const char* const kLocked[] = {"invoiceList", "customer", "txtCode", "txtDescription", "txtPrice", "txtQuantity",
                               "txtDate", "popStatus", "invoiceSaveChanges", "invoiceAddItem"};

// In doubles 0.10 + 0.20 is 0.30000000000000004 and 0.70 + 0.10 is 0.7999999999999999, so a plain
// comparison would find the second invoice still owing after both parts.
TEST_F(PaidState, TwoPartsPayAnInvoiceInWholeCentsAndLockItsTab) {
    // Summed as doubles, the first pair comes out above its total and the second below it.
    for (const auto& [total, parts] : {std::pair{"0.30", QStringList{"0.10", "0.20"}},
                                       std::pair{"0.80", QStringList{"0.70", "0.10"}}}) {
        SCOPED_TRACE(total);
        const long long invoice = showNewInvoice(total);
        openPayments();
        pay(parts[0]);
        // A part payment changes neither stored status and leaves the tab and the button open for
        // the next part.
        EXPECT_EQ(storedStatus(invoice), (QStringList{"Open", "Open"}));
        EXPECT_EQ(tabStatus(), "Open");
        EXPECT_TRUE(enabled("applyPayment"));

        pay(parts[1]);
        EXPECT_EQ(storedStatus(invoice), (QStringList{"Paid", "Paid"}));
        EXPECT_EQ(tabStatus(), "Paid");
        for (const char* control : kLocked) EXPECT_FALSE(tabEnabled(control)) << control;
        // The way to the payments stays open on a locked tab, since deleting a payment there is
        // what opens a paid invoice again.
        EXPECT_TRUE(tabEnabled("paymentButton"));
        EXPECT_FALSE(enabled("applyPayment"));
        EXPECT_EQ(text("txtPaymentTotal"), total);
        EXPECT_EQ(text("txtRemaining"), "0.00");
        EXPECT_TRUE(shown().isEmpty());
        newInvoice();
    }
}

// 1.5 at 10.35 is 15.525 exactly, 15.524999999999999 in doubles: the invoice shows 15.53 and
// takes that much to be paid.
TEST_F(PaidState, AnInvoiceOfHalfACentIsPaidByItsAmountRoundedUp) {
    const long long invoice = showNewInvoice("10.35", "1.5");
    EXPECT_EQ(window->label("txtTotal")->text(), "15.53");
    openPayments();
    EXPECT_EQ(text("txtInvoiceAmount"), "15.53");
    // One cent below the rounded total. Had the invoice been rounded down to 15.52, this payment
    // would already have settled it.
    pay("15.52");
    EXPECT_EQ(storedStatus(invoice), (QStringList{"Open", "Open"}));
    EXPECT_EQ(text("txtRemaining"), "0.01");
    pay("0.01");
    EXPECT_EQ(storedStatus(invoice), (QStringList{"Paid", "Paid"}));
    EXPECT_EQ(tabStatus(), "Paid");
    EXPECT_EQ(text("txtRemaining"), "0.00");
    EXPECT_TRUE(shown().isEmpty());
}

// Exactly 0.0149999999 and 1.0049999999: below half a cent, whatever doubles make of them.
TEST_F(PaidState, AnInvoiceIsPaidByItsExactTotalRoundedToTheCent) {
    // The third product is 0.99999999999, just under a whole unit, so it rounds up to 1.00 while
    // the first two round down.
    for (const auto& [price, quantity, total] : {std::tuple{"0.01", "1.49999999", "0.01"},
                                                 std::tuple{"1.0049999999", "1", "1.00"},
                                                 std::tuple{"999999999.99", "0.000000001", "1.00"}}) {
        SCOPED_TRACE(price);
        const long long invoice = showNewInvoice(price, quantity);
        EXPECT_EQ(window->label("txtTotal")->text(), total);
        openPayments();
        EXPECT_EQ(text("txtInvoiceAmount"), total);
        pay(total);
        // Paying the shown total must not be refused as too much, though 1.00 is slightly more
        // than the exact 0.99999999999 of the third case.
        EXPECT_TRUE(shown().isEmpty()) << shown().join(' ').toStdString();
        EXPECT_EQ(storedStatus(invoice), (QStringList{"Paid", "Paid"}));
        EXPECT_EQ(text("txtRemaining"), "0.00");
        click("PushButton2");
        settle();
        newInvoice();
    }
}

// Nothing is owed: the first "Apply Payment" says so and marks the invoice paid.
TEST_F(PaidState, AnInvoiceOfNothingIsPaidByItsFirstPayment) {
    const long long invoice = showNewInvoice("0");
    openPayments();
    EXPECT_EQ(text("txtRemaining"), "0.00");
    pay("5");
    // The amount is refused and no payment is stored, but the paid state is still worked out:
    // nothing paid against nothing owed counts as paid.
    EXPECT_EQ(shown(), QStringList{payments::kAmountOverBalance});
    EXPECT_EQ(paymentCount(), 0);
    EXPECT_EQ(storedStatus(invoice), (QStringList{"Paid", "Paid"}));
    EXPECT_EQ(tabStatus(), "Paid");
    EXPECT_FALSE(enabled("applyPayment"));
}

TEST_F(PaidState, APaymentIsStoredOnlyTogetherWithThePaidState) {
    const long long invoice = showNewInvoice("10");
    // Makes any update of an invoice line fail, and with it the step that marks the lines as paid.
    // The payment and the invoice's own status must then be undone too.
    execute("create trigger refuseLines before update on tblInvoiceItems begin select raise(abort, 'refused'); end");
    openPayments();
    pay("10");
    EXPECT_EQ(shown(), QStringList{platform::kUnexpectedErrorText});
    EXPECT_EQ(paymentCount(), 0);
    EXPECT_EQ(storedStatus(invoice), (QStringList{"Open", "Open"}));
    EXPECT_EQ(tabStatus(), "Open");
    EXPECT_EQ(text("txtAmount"), "10") << "the form keeps the payment";
}

TEST_F(PaidState, DeletingAPaymentOfAPaidInvoiceOpensItAgain) {
    const long long invoice = showNewInvoice("50");
    openPayments();
    pay("20");
    pay("30");
    ASSERT_EQ(tabStatus(), "Paid");

    // Rows count from 0, so this removes the payment of 30. The 20 stays, and 30.00 of the 50 is
    // owed again.
    deletePayment(1);
    EXPECT_EQ(storedStatus(invoice), (QStringList{"Open", "Open"}));
    EXPECT_EQ(tabStatus(), "Open");
    for (const char* control : kLocked) EXPECT_TRUE(tabEnabled(control)) << control;
    EXPECT_TRUE(enabled("applyPayment"));
    EXPECT_EQ(listed(3), QStringList{"20.00"});
    EXPECT_EQ(text("txtRemaining"), "30.00");
    EXPECT_EQ(payments::confirmPaymentDelete::ifOpen(), nullptr);
}

TEST_F(PaidState, APaidInvoiceTakesTheDateOnItsTab) {
    const long long invoice = showNewInvoice("10");
    // The date is typed but the tab's save button is not clicked, so the payment below has to find
    // it on the tab. The leap day also shows that the date is read as a real one.
    testing_support::type(window, "txtDate", "2/29/2024");
    openPayments();
    pay("10");
    EXPECT_EQ(scalar("select invoiceDate from tblInvoices where invoiceNumber = ?", {invoice}), "2024-02-29 00:00:00");
}

TEST_F(PaidState, AnInvoiceTheTabDoesNotShowKeepsItsDateAndTheTabStaysAsItIs) {
    const long long first = saveInvoice("10");
    saveInvoice("20");
    // Set behind the program's back to a date the tab does not show for the second invoice, so
    // that a date wrongly taken from the tab would be noticed.
    execute("update tblInvoices set invoiceDate = '2023-05-06 00:00:00' where invoiceNumber = ?", {first});
    arrowDown();
    arrowDown();  // the first
    openPayments();
    // The payments window stays with the invoice it was opened for. The payment below goes to the
    // first invoice while the tab shows the second.
    arrowUp();  // the second
    pay("10");
    EXPECT_EQ(storedStatus(first), (QStringList{"Paid", "Paid"}));
    EXPECT_EQ(scalar("select invoiceDate from tblInvoices where invoiceNumber = ?", {first}), "2023-05-06 00:00:00");
    // The tab follows a payment only when it shows the paid invoice, so the second one must be
    // neither marked nor locked.
    EXPECT_EQ(tabStatus(), "Open");
    for (const char* control : kLocked) EXPECT_TRUE(tabEnabled(control)) << control;
}

TEST_F(PaidState, AVoidInvoiceStaysVoidWhateverItsPayments) {
    const long long invoice = showNewInvoice("40");
    openPayments();
    pay("25");
    pay("10");
    // Voided with 35 of the 40 paid, so that the changes below can cross the line between open and
    // paid.
    testing_support::choose(window->popup("popStatus"), "Void");
    testing_support::click(window, "invoiceSaveChanges");
    ASSERT_EQ(storedStatus(invoice), (QStringList{"Void", "Void"}));

    loadPayment(1);
    // Raises the second payment from 10 to 15. With the 25 that makes 40, the full total, which
    // would turn an open invoice into a paid one.
    type("txtAmount", "15");
    click("saveChanges");
    EXPECT_EQ(storedStatus(invoice), (QStringList{"Void", "Void"}));
    EXPECT_FALSE(enabled("applyPayment"));
    // Leaves 25 of 40, which would open a paid invoice again; a void one must not move in this
    // direction either.
    deletePayment(1);
    EXPECT_EQ(storedStatus(invoice), (QStringList{"Void", "Void"}));
    EXPECT_EQ(listed(3), QStringList{"25.00"});
    EXPECT_FALSE(enabled("applyPayment"));
    // Saving the void invoice moved the tab on to a new one, which the later payment changes must
    // not replace.
    EXPECT_EQ(window->label("txtInvoiceNumber")->text().toLongLong(), invoice + 1) << "the tab keeps its new invoice";
}

TEST_F(PaidState, AnInvoiceVoidedSinceTheWindowOpenedTakesNoPayment) {
    const long long invoice = showNewInvoice("40");
    openPayments();
    testing_support::choose(window->popup("popStatus"), "Void");
    testing_support::click(window, "invoiceSaveChanges");
    // The open window does not learn of the change by itself, so the refusal has to come when the
    // payment is applied.
    ASSERT_TRUE(enabled("applyPayment")) << "the window still offers it";
    // Drops the messages so far, so that the comparison below sees only what the payment causes.
    shown().clear();

    pay("25");
    EXPECT_EQ(shown(), QStringList{payments::kInvoiceVoided});
    EXPECT_EQ(paymentCount(), 0);
    EXPECT_EQ(storedStatus(invoice), (QStringList{"Void", "Void"}));
    // The refusal also brings the window up to date: the button is now disabled, while the typed
    // amount stays in the form.
    EXPECT_FALSE(enabled("applyPayment"));
    EXPECT_EQ(text("txtAmount"), "25");
}

TEST_F(PaidState, TheDeletionQuestionOpensAtTheSizeOfTheOtherQuestions) {
    showNewInvoice("40");
    openPayments();
    pay("10");
    // A row must be selected first, as without one the button shows a message instead of the
    // question.
    testing_support::clickRow(payments()->list("paymentList"), 0);
    click("PushButton1");
    ASSERT_NE(payments::confirmPaymentDelete::ifOpen(), nullptr);
    EXPECT_EQ(payments::confirmPaymentDelete::ifOpen()->size(), QSize(350, 85));
}

TEST_F(PaidState, DeletionTakesExactlyTheSelectedPayment) {
    const long long invoice = showNewInvoice("100");
    openPayments();
    // Equal amounts on purpose: only the paymentID can tell which of the three was removed.
    for (int i = 0; i < 3; ++i) pay("10");
    ASSERT_EQ(listed(3), (QStringList{"10.00", "10.00", "10.00"}));

    testing_support::clickRow(payments()->list("paymentList"), 1);
    click("PushButton1");
    payments::confirmPaymentDelete* question = payments::confirmPaymentDelete::ifOpen();
    ASSERT_NE(question, nullptr);
    // Neither the usual key for yes nor the one for no may close the question, so a stray key
    // cannot delete a payment.
    testing_support::press(question, Qt::Key_Return);
    testing_support::press(question, Qt::Key_Escape);
    EXPECT_EQ(payments::confirmPaymentDelete::ifOpen(), question) << "only a click answers";
    testing_support::click(question, "deleteNo");
    settle();
    EXPECT_EQ(payments::confirmPaymentDelete::ifOpen(), nullptr);
    EXPECT_EQ(paymentCount(), 3);

    deletePayment(1);
    // The second row holds payment 2. The others keep their numbers, so the list shows 1 and 3
    // with a gap.
    EXPECT_EQ(query("select paymentID from tblPayments where invoiceNumber = ?", {invoice}), (QVariantList{1, 3}));
    EXPECT_EQ(listed(0), (QStringList{"1", "3"}));
    EXPECT_EQ(text("txtPaymentTotal"), "20.00");

    // An index of -1 clears the selection, and the button must then ask for one instead of opening
    // the question.
    payments()->list("paymentList")->setListIndex(-1);
    click("PushButton1");
    EXPECT_EQ(shown(), QStringList{payments::kSelectPaymentToDelete});
    EXPECT_EQ(payments::confirmPaymentDelete::ifOpen(), nullptr);
}

TEST_F(PaidState, TheStoredStatusLocksOrUnlocksTheTab) {
    struct Case {
        const char* stored;
        const char* tabBefore;  // "Paid": locked, "Open": unlocked
        bool lockedAfter;
    };
    // Paid locks and Open unlocks whatever the tab showed before, while Void leaves the lock as it
    // was. That is why Void appears twice, once from each starting state.
    const Case cases[] = {{"Paid", "Open", true}, {"Open", "Paid", false}, {"Void", "Open", false},
                          {"Void", "Paid", true}};
    const long long invoice = showNewInvoice("10");
    openPayments();
    for (const Case& c : cases) {
        // Puts the tab into its starting state without regard to the database. The status is then
        // changed by SQL alone, so only checkPopUps can bring the two together.
        app::state().invoiceTab()->showPaidState(invoice, c.tabBefore);
        execute("update tblInvoices set status = ? where invoiceNumber = ?", {c.stored, invoice});
        payments::paymentsWindow::ifOpen()->checkPopUps();
        for (const char* control : kLocked)
            EXPECT_EQ(tabEnabled(control), !c.lockedAfter) << c.stored << " over " << c.tabBefore << ": " << control;
    }
}

}  // namespace
}  // namespace payments_testing
