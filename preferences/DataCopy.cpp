#include "DataCopy.h"
#include "db/Database.h"
#include "db/DatabaseFileCheck.h"
#include "db/ExclusiveUse.h"
#include "platform/files/StagedFiles.h"
#include <QFileInfo>

namespace preferences {

namespace {

using platform::SettledFolder;
using platform::StagedFiles;
using Staging = platform::StagedFiles::Staging;

QString databaseName() { return QFileInfo(db::databaseFilePath()).fileName(); }
QString logoName() { return QFileInfo(db::logoFilePath()).fileName(); }

// The data folder first, then the other one: every operation locks them in this order.
bool settleBoth(SettledFolder& data, SettledFolder& other) {
    return data.settle(db::dataFileNames()) && other.settle(db::dataFileNames());
}

// A missing logo is normal (none chosen yet): then the destination keeps none either. A link,
// a FIFO or a folder in its place is no logo, and stops the copy.
bool stageLogo(StagedFiles& staged, const QString& logo) {
    switch (staged.stage(logo, logoName())) {
    case Staging::Staged: return true;
    case Staging::Missing: staged.stageRemoval(logoName()); return true;
    case Staging::NotRegular:
    case Staging::Failed: break;
    }
    return false;
}

}  // namespace

CopyFault backupInto(const QString& folder) {
    SettledFolder data(db::dataFolderPath());
    SettledFolder backup(folder);
    if (backup.isSameFolder(data)) return CopyFault::DataFolderChosen;
    if (!settleBoth(data, backup)) return CopyFault::CopyFailed;
    StagedFiles staged(backup);
    // Written by the database engine, never read as a file: one moment of the books, whatever is
    // committed meanwhile, and the locks the program's connections hold on it stay theirs.
    db::Connection books;
    const bool copied = books.connectForReading(db::databaseFilePath()) &&
                        staged.stageWritten(databaseName(), [&](const QString& path) { return books.backUpInto(path); }) ==
                            Staging::Staged &&
                        stageLogo(staged, db::logoFilePath()) && staged.commit();
    return copied ? CopyFault::None : CopyFault::CopyFailed;
}

CopyFault restoreBackup(const QString& folder, const std::function<void()>& beforeSwap) {
    SettledFolder data(db::dataFolderPath());
    SettledFolder backup(folder);
    if (backup.isSameFolder(data)) return CopyFault::DataFolderChosen;
    if (!backup.isOpen()) return CopyFault::NoBackupThere;
    if (!settleBoth(data, backup)) return CopyFault::CopyFailed;
    StagedFiles staged(data);
    switch (staged.stage(backup.filePath(databaseName()), databaseName())) {
    case Staging::Staged: break;
    case Staging::Missing:
    case Staging::NotRegular: return CopyFault::NoBackupThere;
    case Staging::Failed: return CopyFault::CopyFailed;
    }
    // The copy is checked, not the backup: it is what goes in place.
    if (!db::isSoundDatabaseFile(staged.stagedPath(databaseName()),
                                 {QStringLiteral("tblCompanyData"), QStringLiteral("tblInvoices")}))
        return CopyFault::BackupUnreadable;
    if (!stageLogo(staged, backup.filePath(logoName()))) return CopyFault::CopyFailed;
    const db::ExclusiveUse live(db::databaseFilePath());
    if (live.inUse()) return CopyFault::DataInUse;
    if (live.logKept()) return CopyFault::CopyFailed;
    beforeSwap();
    return staged.commit() ? CopyFault::None : CopyFault::CopyFailed;
}

}  // namespace preferences
