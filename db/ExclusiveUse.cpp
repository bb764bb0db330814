#include "db/ExclusiveUse.h"
#include "db/DatabaseFile.h"
#include "db/OpenBooks.h"
#include "db/SafeSettings.h"
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace db {

namespace {

constexpr int kHoldWaitMs = 2000;

bool busy(int result) { return (result & 0xff) == SQLITE_BUSY || (result & 0xff) == SQLITE_LOCKED; }

// Leaving the log needs the file to itself, which the engine does not wait for: asked again until
// the others have closed, or the wait is over.
int leaveTheLog(sqlite3* db) {
    const QDeadlineTimer deadline(kHoldWaitMs);
    for (;;) {
        const int left = sqlite3_exec(db, "pragma journal_mode = DELETE", nullptr, nullptr, nullptr);
        if (!busy(left) || deadline.hasExpired()) return left;
        sqlite3_sleep(10);
    }
}

bool usesTheLog(sqlite3* db) {
    sqlite3_stmt* mode = nullptr;
    bool wal = true;
    if (sqlite3_prepare_v2(db, "pragma journal_mode", -1, &mode, nullptr) == SQLITE_OK && sqlite3_step(mode) == SQLITE_ROW)
        wal = qstricmp(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal") == 0;
    sqlite3_finalize(mode);
    return wal;
}

}  // namespace

ExclusiveUse::ExclusiveUse(const QString& path) {
    letGoOfTheBooks();
    const QByteArray name = QFile::encodeName(path);
    const DatabaseFile file(name);
    if (!file.error().isEmpty()) return;
    if (sqlite3_open_v2(name.constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        !applySafeSettings(db_) || !file.stillNamedBy(name)) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_busy_timeout(db_, kHoldWaitMs);
    // The log folded into the file, then left: the file alone holds the books, in the rollback
    // journal's mode until the next connection turns it back.
    const int left = leaveTheLog(db_);
    if (busy(left)) {
        inUse_ = true;
        return;
    }
    // A journal left by a writer that died is rolled back first, while the file is still ours.
    const int began = sqlite3_exec(db_, "begin exclusive", nullptr, nullptr, nullptr);
    inUse_ = busy(began);
    // Another connection may have turned it back to the log between the two.
    if (!inUse_ && began == SQLITE_OK && usesTheLog(db_)) inUse_ = true;
    logKept_ = !inUse_ && left != SQLITE_OK && began == SQLITE_OK;
}

ExclusiveUse::~ExclusiveUse() { sqlite3_close_v2(db_); }

void takeUpJournalLeftBeside(const QString& path) {
    if (!QFileInfo::exists(path + QStringLiteral("-journal"))) return;
    const ExclusiveUse held(path);
}

}  // namespace db
