#pragma once
// The invoice as the shared document editor sees it: the Invoice tab's controls, the tables,
// the fourteen columns of the line list, the messages and the enabling tables.
#include "app/documents/DocumentKind.h"

namespace invoices {

extern const app::documents::DocumentKind kInvoiceDocument;

// The lock that the paid state puts on the editor, and its release.
struct PaidLockRow {
    const char* control;
    app::documents::Enabling paid;
    app::documents::Enabling open;
};
extern const std::span<const PaidLockRow> kPaidLock;

}  // namespace invoices
