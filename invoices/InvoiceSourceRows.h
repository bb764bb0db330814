#pragma once
// The estimate or the project that a new invoice was made from: it becomes "Invoiced" in the
// transaction that saves the invoice, so a discarded invoice leaves it as it was.
#include "app/documents/DocumentRows.h"

namespace invoices {

// Marks header.fromEstimate and header.fromProject (0: none); the project also keeps the
// invoice's number. A source that is not stored is passed over; false when a write failed.
bool markSourcesInvoiced(db::Connection& connection, const app::documents::DocumentHeader& invoice);

}  // namespace invoices
