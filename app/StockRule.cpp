#include "app/StockRule.h"
#include "db/Database.h"

namespace app {

double stockOnHand(db::Connection& connection, const QString& code) {
    const double filled = connection.scalarDouble(
        "select SUM(quantity) from tblPurchaseOrderItems where itemID = ? and status = 'Filled'", {code});
    const double invoiced = connection.scalarDouble(
        "select SUM(quantity) from tblInvoiceItems where status <> 'Void' and itemID = ?", {code});
    return filled - invoiced;
}

QHash<QString, double> stockOnHandOfItems(db::Connection& connection) {
    // Each sum is the one stockOnHand reads for the code, a keyed look-up inside this statement.
    QHash<QString, double> stock;
    for (db::RecordSet items = connection.select(
             "select distinct i.itemID, "
             "(select SUM(p.quantity) from tblPurchaseOrderItems p where p.itemID = i.itemID and p.status = 'Filled') "
             "as filled, "
             "(select SUM(l.quantity) from tblInvoiceItems l where l.status <> 'Void' and l.itemID = i.itemID) "
             "as invoiced from tblInventoryItems i where i.itemID is not null");
         !items.eof(); items.moveNext())
        stock.insert(items.field("itemID").stringValue(),
                     items.field("filled").doubleValue() - items.field("invoiced").doubleValue());
    return stock;
}

}  // namespace app
