#pragma once
// A look at a database file that changes nothing in it, before it is trusted with the data.
#include <QString>
#include <QStringList>

namespace db {

// True when `path` opens read-only as a database that passes SQLite's quick check and holds
// every table of `tables` (names matched without regard to case).
bool isSoundDatabaseFile(const QString& path, const QStringList& tables);

}  // namespace db
