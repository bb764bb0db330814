#include "app/UnwritableBooks.h"
#include "db/Database.h"
#include "platform/files/TypedPath.h"
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace app {

namespace {

using platform::files::shownPath;

// The errno that keeps this user from `access` to `path`, where the cause is a permission or a
// read-only disk; 0 otherwise.
int refusal(const QString& path, int access) {
    if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), access, AT_EACCESS) == 0) return 0;
    return errno == EACCES || errno == EPERM || errno == EROFS ? errno : 0;
}

QString issue(const QString& reason, const QString& remedy) {
    return QStringLiteral("There is an issue connecting to the database: %1 Please %2, then start Cobaltquill again.")
        .arg(reason, remedy);
}

QString refusalText(int error, const QString& folder, const QString& file) {
    if (error == EROFS)
        return issue(QStringLiteral("the disk holding its folder %1 is read-only.").arg(shownPath(folder)),
                     QStringLiteral("make that disk writable"));
    const QString remedy = QStringLiteral("give yourself permission to write to that folder and the files in it");
    if (file.isEmpty())
        return issue(QStringLiteral("you may not write to its folder %1.").arg(shownPath(folder)), remedy);
    return issue(QStringLiteral("you may not write to its file %1 in the folder %2.")
                     .arg(shownPath(QFileInfo(file).fileName()), shownPath(folder)),
                 remedy);
}

}  // namespace

QString unwritableBooksText() {
    const QString folder = db::dataFolderPath();
    // A plain file in the folder's place is no matter of permissions.
    if (!QFileInfo(folder).isDir()) return {};
    QString file;
    int error = refusal(folder, W_OK | X_OK);
    if (error == 0) {
        const QString database = db::databaseFilePath();
        for (const QString& path : {database, database + QStringLiteral("-wal"), database + QStringLiteral("-shm")}) {
            if (!QFileInfo::exists(path)) continue;
            error = refusal(path, R_OK | W_OK);
            if (error == 0) continue;
            file = path;
            break;
        }
    }
    // Where the engine still opens the books (their log already made), nothing stands in the way.
    if (error == 0 || db::Connection().connect()) return {};
    return refusalText(error, folder, file);
}

}  // namespace app
