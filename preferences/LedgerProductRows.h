#pragma once
// Writes of tblLedgerProducts, the products ledger transactions are booked against.
#include <QString>

namespace db {
class Connection;
}

namespace preferences {

// A live product named `name` (as typed) under MAX(productID) + 1. False when the insert failed.
bool addLedgerProduct(db::Connection& connection, const QString& name);

}  // namespace preferences
