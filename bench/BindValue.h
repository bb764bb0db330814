#pragma once
// Binds one value to a prepared statement by its type: an invalid QVariant as NULL, whole
// numbers as integers, doubles as reals, anything else as text.
#include <QVariant>

struct sqlite3_stmt;

namespace bench {

// The sqlite3_bind_* result.
int bindValue(sqlite3_stmt* statement, int index, const QVariant& value);

}  // namespace bench
