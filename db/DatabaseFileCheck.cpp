#include "db/DatabaseFileCheck.h"
#include "db/SafeSettings.h"
#include "db/Statement.h"
#include <QFile>
#include <sqlite3.h>

namespace db {

namespace {

bool passesQuickCheck(sqlite3* db) {
    Statement check(db, QStringLiteral("pragma quick_check"));
    QStringList findings;
    const bool ran = check.ok() && check.run([&] { findings << check.value(0).toString(); });
    return ran && findings == QStringList{QStringLiteral("ok")};
}

bool holdsTable(sqlite3* db, const QString& table) {
    Statement lookup(db, QStringLiteral(
                             "select count(*) from sqlite_master where type = 'table' and name = ? collate nocase"));
    long long found = 0;
    const bool ran = lookup.bind({table}) && lookup.run([&] { found = lookup.value(0).toLongLong(); });
    return ran && found > 0;
}

}  // namespace

bool isSoundDatabaseFile(const QString& path, const QStringList& tables) {
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    bool sound = opened == SQLITE_OK && applySafeSettings(db) && passesQuickCheck(db);
    for (const QString& table : tables) sound = sound && holdsTable(db, table);
    sqlite3_close_v2(db);
    return sound;
}

}  // namespace db
