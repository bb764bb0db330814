#pragma once
// The system books stock itself only as a purchase order of its own, numbered downwards,
// with one line (the stock rule that counts it is app/StockRule.h).
#include <QDateTime>
#include <QString>

namespace db {
class Connection;
}

namespace catalog {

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
