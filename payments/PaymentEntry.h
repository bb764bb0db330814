#pragma once
// How the Invoice tab opens the payments of the invoice it shows.
namespace app {
class InvoiceTabView;
}

namespace payments {

// Shows the payments window for the invoice on the Invoice tab; a new invoice, not stored
// yet, takes no payments.
void fillPaymentWindow(app::InvoiceTabView& invoiceTab);

}  // namespace payments
