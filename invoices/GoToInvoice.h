#pragma once
// The dialog that loads an invoice by its number.
namespace invoices {

void showGoToInvoice();

}  // namespace invoices
