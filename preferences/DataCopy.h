#pragma once
// The copies behind "Backup Data" and "Restore Data": the database file and the logo, between
// the data folder and a folder the user chose, under their live names, and both changed as one
// step or neither.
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
};

// Replaces the backup in `folder` with the live files, all or nothing. The backup holds a logo
// only when the data folder does.
CopyFault backupInto(const QString& folder);

// Checks the backup in `folder` and copies it beside the live files; then, with the live
// database held so that no other program uses it, runs `beforeSwap` and puts the copies in
// place of the live files. The live files are untouched unless the result is None.
CopyFault restoreBackup(const QString& folder, const std::function<void()>& beforeSwap);

}  // namespace preferences
