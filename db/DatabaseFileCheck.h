#pragma once
// A look at a database file that changes nothing in it, before it is trusted with the data.
#include <QString>
#include <QStringList>
#include <functional>

namespace db {

// True when `path`, read alone, is a database that passes SQLite's quick check and holds every
// table of `tables` (names matched without regard to case). For a file no connection has open (a
// backup, a copy of one): a log beside it is not read, and nothing is made beside it. False too
// once `stopped`, asked now and then during the check, answers true.
bool isSoundDatabaseFile(const QString& path, const QStringList& tables, const std::function<bool()>& stopped = {});

}  // namespace db
