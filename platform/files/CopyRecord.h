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

// The record's name for the staged copy `staged`.
QString copyRecordName(const QString& staged);
// The staged copy that `entry` is the record of; empty where it is none.
QString stagedOfRecord(const QString& entry);
// The staged copy that `entry` is a temporary record of, one that never got into place; empty
// where it is none.
QString stagedOfUnplacedRecord(const QString& entry);

// In `folder`, beside the staged copy; durable when it returns true.
bool writeCopyRecord(int folder, const QString& staged, const CopyRecord& record);
// False where there is none, or what stands under its name is no record this program wrote.
bool readCopyRecord(int folder, const QString& staged, CopyRecord& record);
// Made durable: the copy it names is on disk already.
bool removeCopyRecord(int folder, const QString& staged);

}  // namespace platform::files
