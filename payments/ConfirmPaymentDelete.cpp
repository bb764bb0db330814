#include "ConfirmPaymentDelete.h"
#include "PaymentsWindow.h"

namespace payments {

namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::EventKind;

// Neither button is the default or the cancel button: a payment goes only by a click.
const ControlRow kConfirmPaymentDeleteRows[] = {
    {"StaticText1", ControlKind::Label, nullptr, -1, 20, 14, 310, 20, "Are you sure you want to delete this payment?",
     {.textAlign = 1}, {}},
    {"deleteYes", ControlKind::PushButton, nullptr, -1, 72, 45, 69, 20, "Yes", {},
     {{{EventKind::Action, "deleteYes_Action"}}}},
    {"deleteNo", ControlKind::PushButton, nullptr, -1, 209, 45, 69, 20, "No", {},
     {{{EventKind::Action, "deleteNo_Action"}}}},
};

}  // namespace

confirmPaymentDelete::confirmPaymentDelete() : ControlWindow(QStringLiteral("Please confirm..."), 350, 85) {
    setObjectName(QStringLiteral("confirmPaymentDelete"));
    setResizable(true);
    on("deleteYes_Action", [this] { deleteYes_Action(); });
    on("deleteNo_Action", [this] { deleteNo_Action(); });
    build(kConfirmPaymentDeleteRows);
    // Shown without a size of its own, a resizable window opens at least 100 high.
    resize(content()->size());
    centerOnMainScreen();
}

void confirmPaymentDelete::deleteYes_Action() {
    if (paymentsWindow* payments = paymentsWindow::ifOpen()) payments->deleteSelectedPayment();
    platform::SingleWindow<confirmPaymentDelete>::closeIfOpen();
}

void confirmPaymentDelete::deleteNo_Action() { platform::SingleWindow<confirmPaymentDelete>::closeIfOpen(); }

}  // namespace payments
