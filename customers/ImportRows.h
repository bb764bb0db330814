#pragma once
// The rows of the import window: one address-book contact as ten cells, and the customers
// written from them.
#include "platform/addressbook/AddressBook.h"
#include <QList>
#include <QSet>
#include <QStringList>

namespace db {
class Connection;
}

namespace customers {

// The cell that carries the contact's unique ID; cells 0 to 3 are the ones shown.
inline constexpr int kUniqueIdCell = 9;

// Company, "first last", phone, e-mail, street, city, state, ZIP, country, unique ID.
QStringList contactCells(const platform::Contact& contact);

// The unique IDs of the contacts that customer rows, live or not, came from; read in one query.
QSet<QString> importedContactIds(db::Connection& connection);

// Inserts one active customer per row, keys MAX+1, MAX+2 ... in row order, all in one
// transaction: false, and nothing written, when any insert fails.
bool insertImportedCustomers(db::Connection& connection, const QList<QStringList>& rows);

}  // namespace customers
