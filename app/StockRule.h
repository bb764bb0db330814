#pragma once
// An item's stock is never stored: it is what its filled purchase-order lines brought in
// minus what the invoices that are not void took out. The Inventory tab and the stock
// report both count it here.
#include <QHash>
#include <QString>

namespace db {
class Connection;
}

namespace app {

// Stock on hand of `code`, compared exactly as stored (upper case).
double stockOnHand(db::Connection& connection, const QString& code);

// The stock on hand of every item code that tblInventoryItems holds, in one statement, each
// figure the same as stockOnHand gives: for the lists of thousands of items.
QHash<QString, double> stockOnHandOfItems(db::Connection& connection);

}  // namespace app
