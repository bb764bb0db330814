#pragma once
// The record of a copy over a file in place (Overwrite.h) under way: beside the staged copy it
// names the file the copy goes over, by its path and its inode, so that a copy a kill cut short is
// finished later, and only over that very file. Written whole under a temporary name, flushed,
// and renamed into place, so that it is either there complete or not at all.
#include <QString>
#include <sys/types.h>

namespace platform::files {

struct CopyRecord {
    QString target;  // absolute, its links followed
    dev_t device = 0;
    ino_t inode = 0;
};

// A record is named by the random suffix of its staged copy's held name (HeldNames.h), as the
// held name may take up the longest name the folder takes: ".copy-<suffix>".
QString copyRecordName(const QString& staged);
// The suffix of the staged copy that `entry` is a record of, or a temporary record that never got
// into place; empty where it is neither.
QString recordedSuffix(const QString& entry);
bool isUnplacedCopyRecord(const QString& entry);

// In `folder`, beside the staged copy; durable when it returns true.
bool writeCopyRecord(int folder, const QString& staged, const CopyRecord& record);
// False where there is none, or what stands under its name is no record this program wrote.
bool readCopyRecord(int folder, const QString& staged, CopyRecord& record);
// Made durable: the copy it names is on disk already.
bool removeCopyRecord(int folder, const QString& staged);

}  // namespace platform::files
