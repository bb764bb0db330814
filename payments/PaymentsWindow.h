#pragma once
// "Apply Payments": the payments of one invoice, the one the Invoice tab showed when the window
// was opened for it. Payments are applied, loaded and changed, and deleted after a question.
// Every change writes the payments and the invoice's paid state in one transaction; the
// Invoice tab follows when it shows that invoice.
#include "PaymentRows.h"
#include "platform/controls/ControlWindow.h"
#include <functional>

namespace payments {

extern const char* const kSelectPaymentType;      // "Please select a type of payment"
extern const char* const kAmountNotValid;         // "Please enter the payment amount as a number ..."
extern const char* const kAmountOverBalance;      // "You have entered an amount greater than the ..."
extern const char* const kSelectPaymentToDelete;  // "Please select the payment you wish to delete."
extern const char* const kInvoiceVoided;          // "This invoice has been voided and takes no more payments."
extern const char* const kWholeCents;             // "A payment is in whole cents."

class paymentsWindow : public platform::ControlWindow {
    Q_OBJECT
public:
    paymentsWindow();
    static paymentsWindow* instance() { return platform::SingleWindow<paymentsWindow>::get(); }
    static paymentsWindow* ifOpen() { return platform::SingleWindow<paymentsWindow>::ifOpen(); }

    // What a change of payments came to inside its transaction.
    enum class Change {
        Written,
        Kept,     // nothing written, the paid state derived all the same
        Refused,  // nothing to write; the caller tells why
        Failed,
    };

    // Takes stored invoice `invoiceNumber` with its amount; new payments only while it is
    // open. A payment of another invoice loaded for editing is dropped.
    void showInvoice(long long invoiceNumber, const platform::Decimal& amount, bool open);

    // Shows the detail fields of the chosen type.
    void determinePaymentType();
    // A new payment from the form, held to the remaining balance; refused when the stored
    // invoice is "Void" by then.
    void savePayment();
    void listPayments();
    // The payment total and the remaining balance.
    void checkTotals();
    // The double-clicked payment into the form, with "Save Changes" in the place of "Apply".
    void listPaymentDetails();
    // The loaded payment written back, held to the balance it had room for.
    void editPayment();
    // The deletion question's "Yes": the payment selected at that moment, if any.
    void deleteSelectedPayment();
    // The Invoice tab locked or unlocked by the invoice's stored status, when it shows it.
    void checkPopUps();

private:
    void applyPayment_Action();
    void saveChanges_Action();
    // `write` (savePayment or editPayment) once a payment type is chosen, then the list and totals.
    void writeTypedPayment(void (paymentsWindow::*write)());
    void PushButton1_Action();
    void paymentList_Open();
    void txtDate_Open();

    std::optional<long long> shownInvoice() const;
    // The key of the payment selected in the list; nothing with none selected.
    std::optional<long long> selectedPaymentId() const;
    // What the invoice's payments leave of its amount, in cents.
    platform::Decimal remainingBalance(db::Connection& connection, long long invoice) const;
    QString chosenType() const;
    // The form as a payment of `invoice`; nothing, after a message, when its amount is not a
    // number above zero, is above the largest amount, or is not whole cents.
    std::optional<Payment> typedPayment(long long invoice) const;
    // Writes `change` and the invoice's paid state in one transaction; the state written, or
    // nothing when `change` refused or a write failed (reported).
    std::optional<PaidState> changePayments(db::Connection& connection, long long invoice,
                                            const std::function<Change(db::Connection&)>& change);
    // "Apply Payment" only for an open invoice; the Invoice tab follows when it shows it.
    void showPaidState(long long invoice, PaidState state);
    void emptyForm();
    void enterEditMode(long long paymentId);
    void leaveEditMode();

    // The shown invoice's amount, every digit of it.
    platform::Decimal invoiceAmount_;
};

}  // namespace payments
