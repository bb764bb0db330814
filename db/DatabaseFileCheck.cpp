#include "db/DatabaseFileCheck.h"
#include "db/SafeSettings.h"
#include "db/Statement.h"
#include <QFile>
#include <QUrl>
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

// Nonzero interrupts the statement under way.
int stopWhenAsked(void* stopped) { return (*static_cast<const std::function<bool()>*>(stopped))() ? 1 : 0; }

// The engine's virtual machine steps between two looks at `stopped`: a few milliseconds.
constexpr int kStepsBetweenLooks = 100000;

}  // namespace

bool isSoundDatabaseFile(const QString& path, const QStringList& tables, const std::function<bool()>& stopped) {
    sqlite3* db = nullptr;
    // Immutable: the file alone is read, with no lock taken and no log or index made beside it,
    // even where its pages say it uses the write-ahead log.
    const QByteArray uri = "file:" + QUrl::toPercentEncoding(QFile::encodeName(path), "/") + "?immutable=1";
    const int opened = sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (opened == SQLITE_OK && stopped)
        sqlite3_progress_handler(db, kStepsBetweenLooks, stopWhenAsked, const_cast<std::function<bool()>*>(&stopped));
    bool sound = opened == SQLITE_OK && applySafeSettings(db) && passesQuickCheck(db);
    for (const QString& table : tables) sound = sound && holdsTable(db, table);
    sqlite3_close_v2(db);
    return sound;
}

}  // namespace db
