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

// The two sums of every code in one pass each over the lines' index on the code, which holds the
// lines of a code in the order its own sums read them: each figure is the same to the bit.
QHash<QString, double> stockOnHandOfItems(db::Connection& connection) {
    const auto sumsByCode = [&connection](const char* statement) {
        QHash<QString, double> sums;
        connection.forEachRow(statement, {}, [&sums](const db::RowReader& code) {
            sums.insert(code.string(0), code.field(1).doubleValue());
        });
        return sums;
    };
    const QHash<QString, double> filled = sumsByCode(
        "select itemID, SUM(quantity) from tblPurchaseOrderItems where status = 'Filled' and itemID is not null "
        "group by itemID");
    const QHash<QString, double> invoiced = sumsByCode(
        "select itemID, SUM(quantity) from tblInvoiceItems where status <> 'Void' and itemID is not null "
        "group by itemID");
    QHash<QString, double> stock;
    connection.forEachRow("select distinct itemID from tblInventoryItems where itemID is not null", {},
                          [&](const db::RowReader& item) {
                              const QString code = item.string(0);
                              stock.insert(code, filled.value(code) - invoiced.value(code));
                          });
    return stock;
}

}  // namespace app
