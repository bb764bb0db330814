#include "db/ExclusiveUse.h"
#include "db/DatabaseFile.h"
#include "db/SafeSettings.h"
#include <QFile>
#include <sqlite3.h>

namespace db {

ExclusiveUse::ExclusiveUse(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const DatabaseFile file(name);
    if (!file.error().isEmpty()) return;
    if (sqlite3_open_v2(name.constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        !applySafeSettings(db_) || !file.stillNamedBy(name)) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_busy_timeout(db_, 2000);
    // A journal left by a writer that died is rolled back first, while the file is still ours.
    const int began = sqlite3_exec(db_, "begin exclusive", nullptr, nullptr, nullptr);
    inUse_ = (began & 0xff) == SQLITE_BUSY;
}

ExclusiveUse::~ExclusiveUse() { sqlite3_close_v2(db_); }

}  // namespace db
