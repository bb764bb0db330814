/*
 * Inserts an active product, with its key and its row handled in one transaction.
 */
#include "LedgerProductRows.h"
#include "db/Database.h"

namespace preferences {

bool addLedgerProduct(db::Connection& connection, const QString& name) {
    const QString table = QStringLiteral("tblLedgerProducts");
    db::Record product;
    product.column(QStringLiteral("productName"), name);
    product.column(QStringLiteral("active"), QStringLiteral("Yes"));
    return db::inTransaction(connection, [&] {
        // Asked for inside the transaction, right before the insert: a highest ID of 7 gives 8.
        product.integerColumn(QStringLiteral("productID"), connection.nextKey(table, QStringLiteral("productID")));
        return connection.insertRecord(table, product);
    });
}

}  // namespace preferences
