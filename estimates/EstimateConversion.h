#pragma once
// A stored estimate as the new invoice it becomes: the estimate's customer, its lines as new
// lines, and the mark of the estimate, which the invoice's save turns "Invoiced".
#include "app/DocumentTabViews.h"
#include "app/documents/DocumentRows.h"

namespace estimates {

// Whether stored estimate `number` has become "Invoiced".
bool estimateInvoiced(db::Connection& connection, long long number);

app::InvoiceConversion estimateToInvoice(const app::documents::StoredDocument& estimate);
// Lines with their own prices, quantities, discounts and rates, keyed and linked to nothing.
QVector<app::InvoiceLine> estimateJobsToInvoiceJobs(const QVector<app::documents::DocumentLine>& lines);

}  // namespace estimates
