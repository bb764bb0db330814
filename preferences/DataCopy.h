#pragma once
// The copies behind "Backup Data" and "Restore Data": the database file and the logo, between
// the data folder and a folder the user chose, under their live names.
#include <QString>

namespace preferences {

class StagedFiles;

enum class CopyFault {
    None,
    DataFolderChosen,  // the chosen folder is the data folder itself, however it was reached
    NoBackupThere,     // restore: no database file in the chosen folder
    BackupUnreadable,  // restore: the file there is no sound Cobaltquill database
    CopyFailed,
};

// Replaces the backup in `folder` with the live files, all or nothing. The backup holds a logo
// only when the data folder does.
CopyFault backupInto(const QString& folder);

// Checks the backup in `folder`, then copies it into the data folder under temporary names
// in `staged`, to be committed once nothing uses the live files. The live files are untouched.
CopyFault stageRestore(const QString& folder, StagedFiles& staged);

}  // namespace preferences
