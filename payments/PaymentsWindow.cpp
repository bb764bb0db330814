/*
 * Runs the form that enters, edits and deletes the payments of one invoice. showInvoice sets the
 * invoice; later calls read its number back from the txtInvoiceNumber label and the payment being
 * edited from txtLineID, so these labels are working state and not just display. The two save
 * buttons go through writeTypedPayment, which refreshes the list and totals afterwards. Inserts,
 * updates and deletions all pass through changePayments, which writes the payment and the
 * invoice's status in one transaction, and showPaidState then carries the result to the button and
 * the Invoice tab.
 */
#include "PaymentsWindow.h"
#include "CardNumber.h"
#include "ConfirmPaymentDelete.h"
#include "PaymentsWindowTable.h"
#include "app/AppState.h"
#include "app/BooksBusy.h"
#include "app/ConnectOrReport.h"
#include "app/DocumentTabViews.h"
#include "app/Menu.h"
#include "app/TypedNumber.h"
#include "app/Validators.h"
#include "app/documents/DocumentEditor.h"
#include "db/Database.h"
#include "db/DocumentArithmetic.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"

namespace payments {

const char* const kSelectPaymentType = "Please select a type of payment";
const char* const kAmountNotValid = "Please enter the payment amount as a number greater than zero.";
const char* const kAmountOverBalance =
    "You have entered an amount greater than the remaining balance on this invoice. Please enter the correct amount.";
const char* const kSelectPaymentToDelete = "Please select the payment you wish to delete.";
const char* const kInvoiceVoided = "This invoice has been voided and takes no more payments.";
const char* const kWholeCents = "A payment is in whole cents.";

namespace {

using app::universalMethods::markFieldValidity;
using app::universalMethods::validateAmount;
using app::universalMethods::validateInteger;

const QString kMoney = QStringLiteral("#,###,##0.00");

struct TypeButton {
    const char* button;
    const char* type;
};
// This table serves to read the chosen button, to set it from a stored payment and to clear all
// three. A new type needs a row here, and its detail fields handled in determinePaymentType.
const TypeButton kTypeButtons[] = {{"cashButton", kCash}, {"checkButton", kCheck}, {"creditButton", kCredit}};

// A key held by a control: read as an integer only when it is plain digits.
std::optional<long long> keyOf(const QString& text) {
    bool readable = false;
    // The conversion can still fail on plain digits: a number too long for 64 bits gives no key,
    // and neither does an empty label.
    const long long key = validateInteger(text) ? text.toLongLong(&readable) : 0;
    return readable ? std::optional(key) : std::nullopt;
}

// A card field holds digits as typed, or the masked number of a loaded payment.
bool validCardText(const QString& text) { return validateInteger(text) || isMaskedCardNumber(text); }

// The date a paid invoice takes: the one on the Invoice tab while the tab shows this invoice;
// nothing, so that the invoice keeps its own, while it shows another.
std::optional<QDateTime> paidInvoiceDate(long long invoice) {
    const app::InvoiceTabView* tab = app::state().invoiceTab();
    if (!tab || tab->invoiceNumber() != invoice) return std::nullopt;
    return app::documents::typedDateOrToday(tab->invoiceDate());
}

paymentsWindow::Change writtenIf(bool written) {
    return written ? paymentsWindow::Change::Written : paymentsWindow::Change::Failed;
}

}  // namespace

// The handlers are registered before build creates the controls, because txtDate's Open handler
// has to have filled in the date by the time the focus is set at the end.
paymentsWindow::paymentsWindow() : ControlWindow(QStringLiteral("Apply Payments"), kPaymentsWindowWidth, kPaymentsWindowHeight) {
    setObjectName(QStringLiteral("paymentsWindow"));
    on("txtAmount_TextChange", [this] { markFieldValidity(edit("txtAmount"), validateAmount); });
    on("txtCheck_TextChange", [this] { markFieldValidity(edit("txtCheck"), validateInteger); });
    on("txtCard_TextChange", [this] { markFieldValidity(edit("txtCard"), validCardText); });
    on("cashButton_Action", [this] { determinePaymentType(); });
    on("checkButton_Action", [this] { determinePaymentType(); });
    on("creditButton_Action", [this] { determinePaymentType(); });
    on("paymentList_Open", [this] { paymentList_Open(); });
    on("paymentList_DoubleClick", [this] { listPaymentDetails(); });
    on("txtDate_Open", [this] { txtDate_Open(); });
    on("applyPayment_Action", [this] { applyPayment_Action(); });
    on("saveChanges_Action", [this] { saveChanges_Action(); });
    on("PushButton1_Action", [this] { PushButton1_Action(); });
    on("PushButton2_Action", [] { platform::SingleWindow<paymentsWindow>::closeIfOpen(); });
    build(paymentsWindowControls());
    setResizable(true);
    app::Menu().attachTo(this);
    centerOnMainScreen();
    // Today's date is already there: typing starts with the amount.
    edit("txtAmount")->setFocus();
}

void paymentsWindow::showInvoice(long long invoiceNumber, const platform::Decimal& amount, bool open) {
    // Showing the same invoice again keeps an edit in progress; another invoice drops it, since
    // the loaded payment is not one of its own. This must come before the label is rewritten, as
    // shownInvoice reads the old number from it.
    if (shownInvoice() != invoiceNumber && !label("txtLineID")->text().isEmpty()) leaveEditMode();
    // Follows leaveEditMode, which enables the button whatever the invoice's status.
    button("applyPayment")->setEnabled(open);
    // checkTotals below works out the remaining balance from this amount, so it is set first.
    invoiceAmount_ = amount;
    label("txtInvoiceNumber")->setText(platform::Str(invoiceNumber));
    label("txtInvoiceAmount")->setText(platform::Format(amount, kMoney));
    listPayments();
    checkTotals();
}

void paymentsWindow::determinePaymentType() {
    const QString type = chosenType();
    // With no type chosen, the detail fields stay as they are.
    if (type.isEmpty()) return;
    const bool check = type == QLatin1String(kCheck);
    const bool card = type == QLatin1String(kCredit);
    for (const char* name : {"txtCheck", "stCheck"}) control(name)->setVisible(check);
    for (const char* name : {"txtCard", "stCard", "txtExp", "stExp"}) control(name)->setVisible(card);
}

void paymentsWindow::savePayment() {
    const std::optional<long long> invoice = shownInvoice();
    if (!invoice) return;
    // An amount refused stores nothing, but the paid state is derived all the same: an invoice
    // of 0.00 is paid by its first "Apply Payment".
    std::optional<Payment> payment = typedPayment(*invoice);
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    if (payment && platform::Decimal::ofStored(payment->amount) > remainingBalance(*connection, *invoice)) {
        platform::MsgBox(kAmountOverBalance);
        // Only the payment is dropped; the code goes on to derive the status without it.
        payment.reset();
    }
    // Carries the reason out of the transaction, because changePayments returns nothing both for a
    // refusal and for a failed write.
    bool voided = false;
    const std::optional<PaidState> state = changePayments(*connection, *invoice, [&](db::Connection& writing) {
        // The invoice may have been voided since the window was opened for it.
        voided = invoiceStatus(writing, *invoice) == QLatin1String("Void");
        if (voided) return Change::Refused;
        // Kept writes no payment but lets the transaction go on to the status.
        if (!payment) return Change::Kept;
        return writtenIf(insertPayment(writing, *payment).has_value());
    });
    if (voided) {
        platform::MsgBox(kInvoiceVoided);
        showPaidState(*invoice, PaidState::Void);
        return;
    }
    // The failure has already been reported, and the form keeps what was typed for another try.
    if (!state) return;
    // A refused entry stays in the form so that it can be corrected.
    if (payment) emptyForm();
    showPaidState(*invoice, *state);
}

void paymentsWindow::listPayments() {
    platform::Listbox* list = this->list("paymentList");
    // Cleared before the checks, so that a failed connection leaves an empty list and not the rows
    // of the invoice shown before.
    list->deleteAllRows();
    const std::optional<long long> invoice = shownInvoice();
    if (!invoice) return;
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    // The first column must stay the payment's key, because selectedPaymentId reads it back from
    // there.
    for (const Payment& payment : paymentsOf(*connection, *invoice))
        list->addRow({platform::Str(payment.paymentId), platform::ShortDate(payment.date.date()), payment.type,
                      platform::Format(payment.amount, kMoney)});
}

void paymentsWindow::checkTotals() {
    const std::optional<long long> invoice = shownInvoice();
    if (!invoice) return;
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    label("txtPaymentTotal")->setText(platform::Format(paymentSum(*connection, *invoice), kMoney));
    label("txtRemaining")->setText(platform::Format(remainingBalance(*connection, *invoice), kMoney));
}

std::optional<long long> paymentsWindow::selectedPaymentId() const {
    const platform::Listbox* list = this->list("paymentList");
    const int row = list->listIndex();
    return row < 0 ? std::nullopt : keyOf(list->cell(row, 0));
}

void paymentsWindow::listPaymentDetails() {
    const std::optional<long long> invoice = shownInvoice();
    const std::optional<long long> paymentId = selectedPaymentId();
    if (!invoice || !paymentId) return;
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    // The list shows only part of a payment, so the row is read again, and a payment deleted in
    // the meantime loads nothing.
    const std::optional<Payment> payment = paymentOf(*connection, *invoice, *paymentId);
    // The payment is a copy by now, so the connection can be released before the form is filled.
    connection.reset();
    if (!payment) return;

    edit("txtDate")->setText(platform::ShortDate(payment->date.date()));
    edit("txtAmount")->setText(platform::Str(payment->amount));
    edit("txtCheck")->setText(payment->checkNumber);
    // The masked text passes validCardText and is cut back to its digits when the payment is
    // saved, so an untouched card number survives an edit.
    edit("txtCard")->setText(maskedCardNumber(payment->cardNumber));
    edit("txtExp")->setText(payment->cardExpiry);
    for (const TypeButton& type : kTypeButtons) radio(type.button)->setValue(payment->type == QLatin1String(type.type));
    determinePaymentType();
    enterEditMode(*paymentId);
}

void paymentsWindow::editPayment() {
    const std::optional<long long> invoice = shownInvoice();
    // The key comes from the label and not from the list, because another row may have been
    // selected since the payment was loaded.
    const std::optional<long long> paymentId = keyOf(label("txtLineID")->text());
    if (!invoice || !paymentId) return;
    std::optional<Payment> payment = typedPayment(*invoice);
    if (!payment) return;
    // typedPayment leaves the key at 0, and updatePayment would find no row with it.
    payment->paymentId = *paymentId;
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    const std::optional<Payment> stored = paymentOf(*connection, *invoice, *paymentId);
    if (!stored) {
        // Deleted while it was loaded: there is nothing left to write back.
        leaveEditMode();
        return;
    }
    // The payment may take what is still owed and what it already paid.
    const platform::Decimal room = remainingBalance(*connection, *invoice) + platform::Decimal::ofStored(stored->amount);
    if (platform::Decimal::ofStored(payment->amount) > room) {
        platform::MsgBox(kAmountOverBalance);
        return;
    }
    const std::optional<PaidState> state = changePayments(
        *connection, *invoice, [&](db::Connection& writing) { return writtenIf(updatePayment(writing, *payment)); });
    if (!state) return;
    // Comes before showPaidState, which corrects the state of "Apply Payment" for an invoice that
    // is now paid.
    leaveEditMode();
    showPaidState(*invoice, *state);
}

void paymentsWindow::deleteSelectedPayment() {
    const std::optional<long long> invoice = shownInvoice();
    // Read when the deletion is confirmed, so it is the row selected then that goes.
    const std::optional<long long> paymentId = selectedPaymentId();
    if (!invoice || !paymentId) return;
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    const std::optional<PaidState> state = changePayments(*connection, *invoice, [&](db::Connection& writing) {
        return writtenIf(deletePayment(writing, *invoice, *paymentId));
    });
    // listPayments and checkTotals each open a connection of their own.
    connection.reset();
    // The list and totals are refreshed even after a failed write, so they show what is really
    // stored.
    listPayments();
    checkTotals();
    if (state) showPaidState(*invoice, *state);
}

// Passes on the status as stored, without adding up the payments again. Any word but "Open" or
// "Paid", a void or missing invoice included, leaves the tab as it is.
void paymentsWindow::checkPopUps() {
    const std::optional<long long> invoice = shownInvoice();
    if (!invoice) return;
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    const QString status = invoiceStatus(*connection, *invoice);
    connection.reset();
    if (status != QLatin1String("Open") && status != QLatin1String("Paid")) return;
    if (app::InvoiceTabView* tab = app::state().invoiceTab()) tab->showPaidState(*invoice, status);
}

void paymentsWindow::applyPayment_Action() { writeTypedPayment(&paymentsWindow::savePayment); }

void paymentsWindow::saveChanges_Action() { writeTypedPayment(&paymentsWindow::editPayment); }

// Both save buttons share these steps and differ only in the member function passed in. The
// refresh follows whether or not something was written.
void paymentsWindow::writeTypedPayment(void (paymentsWindow::*write)()) {
    if (chosenType().isEmpty()) {
        platform::MsgBox(kSelectPaymentType);
        return;
    }
    (this->*write)();
    listPayments();
    checkTotals();
}

void paymentsWindow::PushButton1_Action() {
    if (list("paymentList")->listIndex() < 0) {
        platform::MsgBox(kSelectPaymentToDelete);
        return;
    }
    // Nothing is deleted here: the confirmation window calls deleteSelectedPayment on "Yes".
    platform::showInFront(confirmPaymentDelete::instance());
}

void paymentsWindow::paymentList_Open() {
    platform::Listbox* list = this->list("paymentList");
    for (int column = 0; column < 3; ++column) list->setColumnAlignment(column, 2);
    list->setColumnAlignment(3, 3);
}

void paymentsWindow::txtDate_Open() { edit("txtDate")->setText(platform::ShortDate(QDate::currentDate())); }

std::optional<long long> paymentsWindow::shownInvoice() const { return keyOf(label("txtInvoiceNumber")->text()); }

// Combines the amount given to showInvoice with a fresh sum of the stored payments, so payments
// made elsewhere count at once.
platform::Decimal paymentsWindow::remainingBalance(db::Connection& connection, long long invoice) const {
    return db::remainingToPay(invoiceAmount_, paymentSum(connection, invoice));
}

QString paymentsWindow::chosenType() const {
    for (const TypeButton& type : kTypeButtons)
        if (radio(type.button)->value()) return QString::fromUtf8(type.type);
    return {};
}

// Only the amount can refuse the payment, each time with a message of its own. The check, card and
// expiry texts are taken as typed, and writeColumns later decides which of them the type keeps.
std::optional<Payment> paymentsWindow::typedPayment(long long invoice) const {
    Payment payment;
    payment.invoiceNumber = invoice;
    payment.date = app::documents::typedDateOrToday(edit("txtDate")->text());
    const app::TypedNumber amount = app::readTypedNumber(edit("txtAmount")->text(), app::NumberForm::Decimal);
    using Verdict = app::TypedNumber::Verdict;
    // What no figure field takes is refused in the words of every figure field; a figure too
    // small for any field is less than a cent, below.
    if (amount.verdict == Verdict::NotANumber || amount.verdict == Verdict::TooLarge) {
        platform::MsgBox(app::refusalOf(amount, app::NumberForm::Decimal, QStringLiteral("payment amount")));
        return std::nullopt;
    }
    if (amount.accepted() && amount.figure.sign() <= 0) {
        platform::MsgBox(kAmountNotValid);
        return std::nullopt;
    }
    // Judged as typed: 10.0000000000000001 is no whole number of cents, though its double is 10.
    if (!amount.accepted() || amount.figure != amount.figure.rounded(2)) {
        platform::MsgBox(kWholeCents);
        return std::nullopt;
    }
    payment.amount = amount.stored();
    payment.type = chosenType();
    payment.checkNumber = edit("txtCheck")->text();
    payment.cardNumber = edit("txtCard")->text();
    payment.cardExpiry = edit("txtExp")->text();
    return payment;
}

std::optional<PaidState> paymentsWindow::changePayments(db::Connection& connection, long long invoice,
                                                        const std::function<Change(db::Connection&)>& change) {
    // The date is read from the tab before the transaction starts, and sumPayments uses it only if
    // the invoice turns out paid.
    const std::optional<QDateTime> paidDate = paidInvoiceDate(invoice);
    std::optional<PaidState> state;
    // Starts as Failed, so a transaction that ends before reaching the change is reported as a
    // failed write.
    Change outcome = Change::Failed;
    const bool written = db::inTransaction(connection, [&] {
        outcome = change(connection);
        // Written and Kept both go on to the status. Returning false, here or when the status
        // cannot be written, gives up the payment change as well.
        if (outcome != Change::Written && outcome != Change::Kept) return false;
        state = sumPayments(connection, invoice, invoiceAmount_, paidDate);
        return state.has_value();
    });
    if (written) return state;
    // A refusal is no database error, and the caller explains it to the user.
    if (outcome != Change::Refused) app::reportFailedWrite(connection);
    return std::nullopt;
}

void paymentsWindow::showPaidState(long long invoice, PaidState state) {
    // Only an open invoice can take another payment; one that a deletion has reopened gets its
    // button back here.
    button("applyPayment")->setEnabled(state == PaidState::Open);
    if (state == PaidState::Void) return;
    if (app::InvoiceTabView* tab = app::state().invoiceTab())
        tab->showPaidState(invoice, state == PaidState::Paid ? QStringLiteral("Paid") : QStringLiteral("Open"));
}

// The date is left alone, so several payments of one day can be entered in a row.
void paymentsWindow::emptyForm() {
    for (const char* field : {"txtAmount", "txtCheck", "txtCard", "txtExp"}) edit(field)->setText(QString());
    for (const TypeButton& type : kTypeButtons) radio(type.button)->setValue(false);
    edit("txtAmount")->setFocus();
}

// A filled txtLineID is what marks edit mode: showInvoice tests it and editPayment takes its key
// from it.
void paymentsWindow::enterEditMode(long long paymentId) {
    label("txtLineID")->setText(platform::Str(paymentId));
    button("applyPayment")->setEnabled(false);
    button("applyPayment")->hide();
    button("saveChanges")->show();
    button("saveChanges")->setEnabled(true);
}

// Enables "Apply Payment" without looking at the invoice, so showInvoice and a successful
// editPayment set the button again after this call.
void paymentsWindow::leaveEditMode() {
    emptyForm();
    label("txtLineID")->setText(QString());
    button("applyPayment")->setEnabled(true);
    button("applyPayment")->show();
    button("saveChanges")->hide();
    button("saveChanges")->setEnabled(false);
}

}  // namespace payments
