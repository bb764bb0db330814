#include "DataCopy.h"
#include "db/Database.h"
#include "db/DatabaseFileCheck.h"
#include "db/ExclusiveUse.h"
#include "platform/printjob/pdf/WriteFailure.h"
#include <QFileInfo>
#include <cerrno>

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

// The step of `work` for `copied` of `total`, in percent; false once it is cancelled.
bool stepTo(platform::ApartWork& work, qint64 copied, qint64 total) {
    return work.beginStep(total > 0 ? int(copied * 100 / total) : 0);
}

// A staging into `folder` that failed, cancelled or told why.
CopyOutcome failedStaging(const StagedFiles& staged, const QString& folder, const platform::ApartWork& work) {
    if (work.cancelled()) return {CopyFault::Cancelled, {}};
    const StagedFiles::Failure failure = staged.failure();
    if (failure.error == 0) return {CopyFault::CopyFailed, {}};
    return {CopyFault::CopyFailed, failure.making ? platform::newFileRefusalReason(failure.error, folder)
                                                  : platform::writeFailureReason(failure.error, folder)};
}

}  // namespace

CopyOutcome backupInto(const QString& folder, platform::ApartWork& work) {
    SettledFolder data(db::dataFolderPath());
    SettledFolder backup(folder);
    if (backup.isSameFolder(data)) return {CopyFault::DataFolderChosen, {}};
    if (!backup.isOpen()) return {CopyFault::CopyFailed, platform::folderFailureReason(backup.error(), folder)};
    if (!settleBoth(data, backup)) return {CopyFault::CopyFailed, {}};
    StagedFiles staged(backup);
    // Written by the database engine, never read as a file: one moment of the books, whatever is
    // committed meanwhile, and the locks the program's connections hold on it stay theirs.
    db::Connection books;
    if (!books.connectForReading(db::databaseFilePath())) return {CopyFault::CopyFailed, {}};
    const Staging database = staged.stageWritten(databaseName(), [&](const QString& path) {
        return books.backUpInto(path, [&](int copied, int total) { return stepTo(work, copied, total); });
    });
    if (database != Staging::Staged) return failedStaging(staged, folder, work);
    if (!stageLogo(staged, db::logoFilePath())) return failedStaging(staged, folder, work);
    // The last moment Cancel is heard: after it the backup is in place.
    if (!work.beginStep(100)) return {CopyFault::Cancelled, {}};
    return {staged.commit() ? CopyFault::None : CopyFault::CopyFailed, {}};
}

Restore::Restore(const QString& folder) : data_(db::dataFolderPath()), backup_(folder), staged_(data_) {}

CopyOutcome Restore::stage(platform::ApartWork& work) {
    if (backup_.isSameFolder(data_)) return {CopyFault::DataFolderChosen, {}};
    if (!backup_.isOpen()) return {CopyFault::NoBackupThere, {}};
    if (!settleBoth(data_, backup_)) return {CopyFault::CopyFailed, {}};
    const auto copying = [&](qint64 copied, qint64 total) { return stepTo(work, copied, total); };
    switch (staged_.stage(backup_.filePath(databaseName()), databaseName(), copying)) {
    case Staging::Staged: break;
    case Staging::Missing:
    case Staging::NotRegular: return {CopyFault::NoBackupThere, {}};
    case Staging::Failed: return failedStaging(staged_, db::dataFolderPath(), work);
    }
    // The copy is checked, not the backup: it is what goes in place.
    if (!db::isSoundDatabaseFile(staged_.stagedPath(databaseName()),
                                 {QStringLiteral("tblCompanyData"), QStringLiteral("tblInvoices")},
                                 [&work] { return work.cancelled(); }))
        return {work.cancelled() ? CopyFault::Cancelled : CopyFault::BackupUnreadable, {}};
    if (!stageLogo(staged_, backup_.filePath(logoName()))) return failedStaging(staged_, db::dataFolderPath(), work);
    // The last moment Cancel is heard: the live files have not been touched yet.
    if (!work.beginStep(100)) return {CopyFault::Cancelled, {}};
    return {};
}

CopyOutcome Restore::swap(const std::function<void()>& beforeSwap) {
    const db::ExclusiveUse live(db::databaseFilePath());
    if (live.inUse()) return {CopyFault::DataInUse, {}};
    if (live.logKept()) return {CopyFault::CopyFailed, {}};
    beforeSwap();
    return {staged_.commit() ? CopyFault::None : CopyFault::CopyFailed, {}};
}

}  // namespace preferences
