#pragma once
// The rows of the invoice and estimate reports, read from the database: one per document above
// the numbering seed row, by column: its number, day, customer's name, total and status.
#include "db/DocumentArithmetic.h"
#include "platform/controls/ListColumn.h"
#include <QVariant>
#include <vector>

namespace db {
class Connection;
}

namespace reports {

// What a report lists: the documents, and their totals from all lines or from the lines of the
// documents of its status, for the documents numbered from the first to the last number of
// `lineNumbers`.
struct DocumentList {
    const char* documents;
    const char* totals;
    const char* lineNumbers;
    bool totalsOfStatus;
};
extern const DocumentList kEveryInvoice;
extern const DocumentList kFewInvoices;
extern const DocumentList kEveryEstimate;

inline constexpr int kDocumentTotalColumn = 3;

struct DocumentColumns {
    std::vector<platform::ListColumn> columns;
    db::ShownTotal shownSum;  // of the totals to the cent, as the list shows them
};

// The documents of `status` (NULL: every status) in number order, each with its total (NULL for a
// document without lines). Throws std::runtime_error when a statement cannot run.
DocumentColumns documentColumns(db::Connection& connection, const DocumentList& list, const QVariant& status);

}  // namespace reports
