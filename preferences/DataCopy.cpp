#include "DataCopy.h"
#include "StagedFiles.h"
#include "db/Database.h"
#include "db/DatabaseFileCheck.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace preferences {

namespace {

QString databaseName() { return QFileInfo(db::databaseFilePath()).fileName(); }
QString logoName() { return QFileInfo(db::logoFilePath()).fileName(); }

// The same folder however it is reached: symlinks resolved, compared by device and inode.
bool sameFolder(const QString& first, const QString& second) {
    struct stat a {};
    struct stat b {};
    return ::stat(QFile::encodeName(first).constData(), &a) == 0 &&
           ::stat(QFile::encodeName(second).constData(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A missing logo is normal (none chosen yet): then the destination keeps none either.
bool stageLogo(StagedFiles& staged, const QString& logo) {
    if (!QFileInfo::exists(logo)) {
        staged.stageRemoval(logoName());
        return true;
    }
    return staged.stage(logo, logoName());
}

}  // namespace

CopyFault backupInto(const QString& folder) {
    if (sameFolder(folder, db::dataFolderPath())) return CopyFault::DataFolderChosen;
    StagedFiles staged(folder);
    const bool copied =
        staged.stage(db::databaseFilePath(), databaseName()) && stageLogo(staged, db::logoFilePath()) && staged.commit();
    return copied ? CopyFault::None : CopyFault::CopyFailed;
}

CopyFault stageRestore(const QString& folder, StagedFiles& staged) {
    if (sameFolder(folder, db::dataFolderPath())) return CopyFault::DataFolderChosen;
    const QDir backup(folder);
    const QString database = backup.filePath(databaseName());
    if (!QFileInfo(database).isFile()) return CopyFault::NoBackupThere;
    if (!db::isSoundDatabaseFile(database, {QStringLiteral("tblCompanyData"), QStringLiteral("tblInvoices")}))
        return CopyFault::BackupUnreadable;
    const bool copied = staged.stage(database, databaseName()) && stageLogo(staged, backup.filePath(logoName()));
    return copied ? CopyFault::None : CopyFault::CopyFailed;
}

}  // namespace preferences
