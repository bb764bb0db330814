#include "db/Database.h"
#include "db/SafeSettings.h"
#include <QFile>
#include <cerrno>
#include <sqlite3.h>
#include <unistd.h>

namespace db {

namespace {

// Some 4 MiB of the usual pages: a step is short beside what a person notices, and Cancel is heard
// between two.
constexpr int kPagesAStep = 1024;

bool runOn(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The errno of the failed call beneath the engine, on either side of the copy. A write the disk
// had no room for is told as full, without one.
int systemError(sqlite3* copy, sqlite3* books, int failed) {
    if (copy && sqlite3_system_errno(copy) != 0) return sqlite3_system_errno(copy);
    if (books && sqlite3_system_errno(books) != 0) return sqlite3_system_errno(books);
    return failed == SQLITE_FULL ? ENOSPC : EIO;
}

// Whatever the engine could not remove beside a copy it gave up: its journal, its log and index.
void removeBeside(const QString& path) {
    for (const char* beside : {"-journal", "-wal", "-shm"}) ::unlink(QFile::encodeName(path + beside).constData());
}

}  // namespace

int Connection::backUpInto(const QString& path, const std::function<bool(int copied, int total)>& goOn) {
    if (!db_) {
        fail(QStringLiteral("not connected"));
        return EIO;
    }
    sqlite3* copy = nullptr;
    // Nothing beside the copy: its journal in memory (a copy cut short is thrown away whole, and
    // the pages it adds to the empty file need none; the safe settings refuse to turn it off) and,
    // held alone, the index of its log, for the moment it is turned to one below.
    bool copied = sqlite3_open_v2(QFile::encodeName(path).constData(), &copy, SQLITE_OPEN_READWRITE, nullptr) ==
                      SQLITE_OK &&
                  applySafeSettings(copy) && runOn(copy, "pragma locking_mode = EXCLUSIVE") &&
                  runOn(copy, "pragma journal_mode = MEMORY");
    bool stopped = false;
    // One read transaction for every step: one moment of the books, which no commit meanwhile
    // waits for and which no commit starts over.
    const bool reading = copied && runOn(db_, "begin; select count(*) from sqlite_schema");
    copied = copied && reading;
    if (copied) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
        int step = backup ? SQLITE_OK : SQLITE_ERROR;
        while (step == SQLITE_OK && !stopped) {
            step = sqlite3_backup_step(backup, kPagesAStep);
            const int total = sqlite3_backup_pagecount(backup);
            stopped = step == SQLITE_OK && goOn && !goOn(total - sqlite3_backup_remaining(backup), total);
        }
        copied = step == SQLITE_DONE;
        copied = sqlite3_backup_finish(backup) == SQLITE_OK && copied;
    }
    if (reading) runOn(db_, "commit");
    // The pages say the log is used, as the books' do: turned to it and back, the copy is a file
    // of the rollback journal's mode, alone, that any reader opens as it is. The turn back writes
    // the first page again, with its journal in memory.
    copied = copied && runOn(copy, "pragma journal_mode = WAL") && runOn(copy, "pragma journal_mode = MEMORY");
    const int error = stopped ? ECANCELED : copied ? 0 : systemError(copy, db_, sqlite3_errcode(copy));
    if (!copied && !stopped)
        fail(QStringLiteral("the backup could not be written: ") +
             QString::fromUtf8(sqlite3_errmsg(copy ? copy : db_)));
    sqlite3_close_v2(copy);
    if (!copied) removeBeside(path);
    return error;
}

}  // namespace db
