#pragma once
// The rows of the import window: one address-book contact as ten cells, and the customers
// written from them.
#include "platform/addressbook/AddressBook.h"
#include <QList>
#include <QStringList>

namespace db {
class Connection;
}

namespace customers {

// The cell that carries the contact's unique ID; cells 0 to 3 are the ones shown.
inline constexpr int kUniqueIdCell = 9;

// Company, "first last", phone, e-mail, street, city, state, ZIP, country, unique ID.
QStringList contactCells(const platform::Contact& contact);

// True when a customer row, live or not, came from the contact with this unique ID.
bool wasImported(db::Connection& connection, const QString& uniqueId);

// Inserts one active customer per row, keys MAX+1, MAX+2 ... in row order, all in one
// transaction: false, and nothing written, when any insert fails.
bool insertImportedCustomers(db::Connection& connection, const QList<QStringList>& rows);

}  // namespace customers
