#pragma once
// An item's stock is never stored: it is what its filled purchase-order lines brought in
// minus what the invoices that are not void took out. The system books stock itself only
// as a purchase order of its own, numbered downwards, with one line.
#include <QDateTime>
#include <QString>

namespace db {
class Connection;
}

namespace catalog {

// Stock on hand of `code`, compared exactly as stored (upper case).
double stockOnHand(db::Connection& connection, const QString& code);

struct StockBooking {
    QDateTime moment;  // taken when the operation started
    QString code;      // upper case
    QString name;
    QString description;
    double unitCost = 0;
    double quantity = 0;  // positive, zero or negative
};

// Writes the header (MIN(poNumber) - 1, "Filled") and its one line (MAX(lineID) + 1).
// Runs inside the caller's transaction, so that both rows are written or neither.
bool writeStockPurchaseOrder(db::Connection& connection, const StockBooking& booking);

}  // namespace catalog
