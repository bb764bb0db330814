/*
 * Passes an invoice's lines to the shared line-record writer, with a table description that picks
 * the item code from each line.
 */
#include "InventoryMovement.h"
#include "app/InvoiceLineRecords.h"
#include "platform/Conversions.h"

namespace catalog {
namespace {

// Service and free lines move no stock.
constexpr app::LineRecordTable kMovement{"tblInventoryMovement", "movementID", "itemID", "movementDate",
                                         &app::InvoiceLine::itemCode};

}  // namespace

void saveInventoryMovement(const InvoiceMovement& invoice) {
    // The cast drops any fraction: "12" becomes 12.0, then 12.
    app::writeLineRecords(kMovement, invoice.typedDate, static_cast<int>(platform::CDbl(invoice.customerId)),
                          invoice.lines);
}

}  // namespace catalog
