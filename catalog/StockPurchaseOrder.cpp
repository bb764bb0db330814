/*
 * Books a stock change as a filled purchase order, header first and then its single line, and
 * returns false as soon as one insert fails.
 */
#include "StockPurchaseOrder.h"
#include "db/Database.h"

namespace catalog {

bool writeStockPurchaseOrder(db::Connection& connection, const StockBooking& booking) {
    // Fetched once and used in both rows; asking again after the header insert would give a
    // different number.
    const long long poNumber = connection.previousKey("tblPurchaseOrders", "poNumber");
    db::Record header;
    header.integerColumn("poNumber", poNumber);
    header.dateColumn("poDate", booking.moment);
    header.column("status", "Filled");
    header.column("active", "Yes");
    if (!connection.insertRecord("tblPurchaseOrders", header)) return false;

    db::Record line;
    line.integerColumn("lineID", connection.nextKey("tblPurchaseOrderItems", "lineID"));
    line.integerColumn("poNumber", poNumber);
    line.column("status", "Filled");
    line.column("itemID", booking.code);
    line.column("itemName", booking.name);
    line.doubleColumn("price", booking.unitCost);
    line.doubleColumn("quantity", booking.quantity);
    line.column("itemDescription", booking.description);
    // If this fails, the header is already inserted, and only the caller's rollback removes it.
    return connection.insertRecord("tblPurchaseOrderItems", line);
}

}  // namespace catalog
