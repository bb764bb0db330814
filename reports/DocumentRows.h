#pragma once
// The rows of the invoice and estimate reports, read from the database: one per document above
// the numbering seed row, by column: its number, day, customer's name, total and status.
#include "reports/SourcedRows.h"
#include <QVariant>

namespace reports {

// What a report lists: the documents, and their totals from all lines or from the lines of the
// documents of its status.
struct DocumentList {
    const char* rows;
    const char* rowsByCustomerKey;
    const char* totals;
    bool totalsOfStatus;
    const char* numberBounds;
};
extern const DocumentList kEveryInvoice;
extern const DocumentList kFewInvoices;
extern const DocumentList kEveryEstimate;

inline constexpr int kDocumentTotalColumn = 3;

// The documents of `status` (NULL: every status) in number order, each with its total (NULL for a
// document without lines), the window's total adding the totals as shown.
SourcedRows documentRows(const DocumentList& list, const QVariant& status);

}  // namespace reports
