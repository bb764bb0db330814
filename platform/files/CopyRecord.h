#pragma once
// The record of a copy over a file in place (Overwrite.h) under way: beside the staged copy it
// names the file the copy goes over, by its path, its inode and its birth time (FileIdentity.h),
// and holds the file's content as it was before the copy, so that a copy a kill cut short is
// finished later only over that very file, as the copy left it (LeftByTheCopy.h). Written whole
// under a temporary name, flushed, and renamed into place, so that it is either there complete or
// not at all.
#include "platform/files/FileIdentity.h"
#include <QString>
#include <memory>
#include <optional>
#include <sys/types.h>

namespace platform {
class RegularFile;
}

namespace platform::files {

struct CopyRecord {
    QString target;  // absolute, its links followed
    FileIdentity file;
    // The length of the file's content before the copy, which the record holds from `earlierAt`
    // on; none where the user may not read the file: the record then holds none.
    std::optional<off_t> earlierSize;
    off_t earlierAt = 0;
};

// A record is named by the random suffix of its staged copy's held name (HeldNames.h), as the
// held name may take up the longest name the folder takes: ".copy-<suffix>".
QString copyRecordName(const QString& staged);
// The suffix of the staged copy that `entry` is a record of, or a temporary record that never got
// into place; empty where it is neither.
QString recordedSuffix(const QString& entry);
bool isUnplacedCopyRecord(const QString& entry);

// In `folder`, beside the staged copy: the record of a copy over the file `name` in the folder open
// as `targetFolder`, at `path`, and open to write as `target`. Durable, the folder flushed too,
// when it returns true; nothing left where it returns false.
bool writeCopyRecord(int folder, const QString& staged, const QString& path, int targetFolder, const QString& name,
                     int target);

enum class RecordFound {
    Read,
    Missing,
    NotOurs,  // not a regular file of this user's (of anyone's, for root): a link, a folder, a FIFO
    Damaged,  // one that cannot be read, or not in the form this program writes
};
// Reads the record, which is then held open to read in `opened`.
RecordFound readCopyRecord(int folder, const QString& staged, CopyRecord& record,
                           std::unique_ptr<RegularFile>& opened);
// Made durable: the copy it names is on disk already.
bool removeCopyRecord(int folder, const QString& staged);

// The earlier content the record, open as `recordFile`, holds, written into a file of its own in
// `folder` and flushed, under a name taken for a record that never got into place (so that what a
// kill leaves of it goes with the record): true with `written` its name; false, nothing left,
// where it could not be.
bool writeEarlierContent(int folder, const QString& staged, const CopyRecord& record, int recordFile,
                         QString& written);

}  // namespace platform::files
