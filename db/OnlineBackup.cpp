#include "db/Database.h"
#include "db/SafeSettings.h"
#include <QFile>
#include <sqlite3.h>

namespace db {

namespace {

bool runOnCopy(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

}  // namespace

bool Connection::backUpInto(const QString& path) {
    if (!db_) {
        fail(QStringLiteral("not connected"));
        return false;
    }
    sqlite3* copy = nullptr;
    // The copy needs no journal: a copy cut short is thrown away whole.
    bool copied = sqlite3_open_v2(QFile::encodeName(path).constData(), &copy, SQLITE_OPEN_READWRITE, nullptr) ==
                      SQLITE_OK &&
                  applySafeSettings(copy) && runOnCopy(copy, "pragma journal_mode = OFF");
    if (copied) {
        // Every page in one step: one read transaction here, so one moment of the books, which no
        // commit meanwhile waits for.
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
        copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        copied = sqlite3_backup_finish(backup) == SQLITE_OK && copied;
    }
    // The pages say the log is used, as the books' do: turned to it and back, the copy is a file
    // of the rollback journal's mode, alone, that any reader opens as it is.
    copied = copied && runOnCopy(copy, "pragma journal_mode = WAL") && runOnCopy(copy, "pragma journal_mode = DELETE");
    if (!copied) fail(QStringLiteral("the backup could not be written: ") + QString::fromUtf8(sqlite3_errmsg(copy ? copy : db_)));
    sqlite3_close_v2(copy);
    return copied;
}

}  // namespace db
