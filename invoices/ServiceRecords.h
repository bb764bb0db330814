#pragma once
// A record of the services an invoice delivers: one row per service line of the Invoice tab
// with the customer, the service code, the invoice date and the quantity. Nothing offers it
// yet. The table is optional: a database without tblServiceRecords gets nothing written and
// no message.
namespace app {
class InvoiceTabView;
}

namespace invoices {

void saveServiceRecord(const app::InvoiceTabView& invoice);

}  // namespace invoices
