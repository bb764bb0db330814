#pragma once
// The copies behind "Backup Data" and "Restore Data": the database file and the logo, between
// the data folder and a folder the user chose, under their live names, and both changed as one
// step or neither. The long part of each, the database's copy, runs on any thread, in steps that
// `work` counts (the share copied, in percent) and that stop once it is cancelled.
#include "platform/files/StagedFiles.h"
#include "platform/printjob/apart/ApartWork.h"
#include <QString>
#include <functional>

namespace preferences {

enum class CopyFault {
    None,
    DataFolderChosen,  // the chosen folder is the data folder itself, however it was reached
    NoBackupThere,     // restore: no database file in the chosen folder, or a link or a FIFO in its place
    BackupUnreadable,  // restore: the file there is no sound Cobaltquill database
    DataInUse,         // restore: another program holds the live database
    CopyFailed,
    Cancelled,
};

struct CopyOutcome {
    CopyFault fault = CopyFault::None;
    // Why a copy failed, in words that follow the message ("the disk holding … is full."); empty
    // where that is not known.
    QString reason;
};

// Replaces the backup in `folder` with the live files, all or nothing. The backup holds a logo
// only when the data folder does.
CopyOutcome backupInto(const QString& folder, platform::ApartWork& work);

// The backup in `folder` put in place of the live files, in two halves.
class Restore {
public:
    explicit Restore(const QString& folder);
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

    // On any thread: checks the backup and copies it beside the live files, which stay untouched.
    CopyOutcome stage(platform::ApartWork& work);
    // On the window thread, once staged: with the live database held so that no other connection
    // uses it, runs `beforeSwap` and puts the copies in place of the live files. The live files are
    // untouched unless the result is None.
    CopyOutcome swap(const std::function<void()>& beforeSwap);

private:
    platform::SettledFolder data_;
    platform::SettledFolder backup_;
    platform::StagedFiles staged_;
};

}  // namespace preferences
