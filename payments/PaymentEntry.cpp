/*
 * Opens the payments window in front and fills it from the invoice on the tab.
 */
#include "PaymentEntry.h"
#include "PaymentsWindow.h"
#include "app/DocumentTabViews.h"

namespace payments {

void fillPaymentWindow(app::InvoiceTabView& invoiceTab) {
    // Only a stored invoice takes payments.
    if (!invoiceTab.invoiceIsStored()) return;
    paymentsWindow* window = paymentsWindow::instance();
    platform::showInFront(window);
    // A paid or void invoice is shown too, but cannot take a payment.
    window->showInvoice(invoiceTab.invoiceNumber(), invoiceTab.total(), invoiceTab.status() == QLatin1String("Open"));
}

}  // namespace payments
