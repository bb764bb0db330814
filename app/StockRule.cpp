#include "app/StockRule.h"
#include "db/Database.h"

namespace app {

namespace {

// The rule's two sums for the code that `code` names: a bound parameter or an outer column.
QString stockSums(const QString& code) {
    return QStringLiteral("(select SUM(quantity) from tblPurchaseOrderItems where itemID = %1 and status = 'Filled') "
                          "as filled, "
                          "(select SUM(quantity) from tblInvoiceItems where status <> 'Void' and itemID = %1) "
                          "as invoiced")
        .arg(code);
}

double onHand(const db::RecordSet& sums) {
    return sums.field("filled").doubleValue() - sums.field("invoiced").doubleValue();
}

}  // namespace

double stockOnHand(db::Connection& connection, const QString& code) {
    return onHand(connection.select("select " + stockSums(QStringLiteral("?1")), {code}));
}

QHash<QString, double> stockOnHandOfItems(db::Connection& connection) {
    QHash<QString, double> stock;
    for (db::RecordSet items = connection.select("select distinct i.itemID, " + stockSums(QStringLiteral("i.itemID")) +
                                                 " from tblInventoryItems i where i.itemID is not null");
         !items.eof(); items.moveNext())
        stock.insert(items.field("itemID").stringValue(), onHand(items));
    return stock;
}

}  // namespace app
