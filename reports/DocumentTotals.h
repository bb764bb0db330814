#pragma once
// The documents' totals of a report, read beside its documents: in ranges of document numbers,
// each by a read-only connection of its own on a thread of its own, while the caller's thread
// reads the documents.
#include "platform/Decimal.h"
#include <QString>
#include <QVariant>
#include <future>
#include <vector>

namespace db {
class Connection;
}

namespace reports {

struct DocumentList;

struct NumberedTotal {
    long long number;
    platform::Decimal total;
};

class DocumentTotals {
public:
    // Starts the readers; `connection` gives the range of numbers the lines carry. Throws
    // std::runtime_error when that cannot be read.
    DocumentTotals(db::Connection& connection, const DocumentList& list, const QVariant& status);
    // Waits for the readers (leaving unread totals waits too).
    ~DocumentTotals();
    DocumentTotals(const DocumentTotals&) = delete;
    DocumentTotals& operator=(const DocumentTotals&) = delete;

    // Every total, in number order; throws what a reader threw.
    std::vector<NumberedTotal> take();

private:
    std::vector<std::future<std::vector<NumberedTotal>>> parts_;
};

}  // namespace reports
