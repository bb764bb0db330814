#pragma once
// The records of files staged beside the files they are to become (HeldFiles.h), kept in a folder
// of the user's own (PrivateFolder.h): each names the file by its path, device, inode and birth
// time, and is made, written whole and put on disk before the file takes its name, and held locked
// while that file is written, so that what a kill leaves beside a file is found again at the next
// start and removed, wherever it lies, and nothing else.
#include <QString>
#include <QStringList>

namespace platform {
class SettledFolder;
}

namespace platform::files {

class BesideRecord {
public:
    // In `records`, the folder the records are kept in, open while this lives.
    explicit BesideRecord(int records);
    // Lets go of the record, which stays where remove() was not called.
    ~BesideRecord();
    BesideRecord(const BesideRecord&) = delete;
    BesideRecord& operator=(const BesideRecord&) = delete;

    // A new file for `name` in `folder` under a held name with `marker`, made with `mode` less the
    // umask, open for writing and locked, named once the record names it (where the file system
    // makes no file without a name, made first and recorded at once): its descriptor, `created` its
    // name. -1, errno telling why and the record gone, where the record could not be written
    // (recordFailed()) or the file made.
    int createRecorded(const SettledFolder& folder, const QString& name, const QString& marker, int mode,
                       QString& created);
    bool recordFailed() const { return recordFailed_; }
    // Once the file named is gone, or has taken its own name. Keeps errno.
    void remove();

private:
    bool make(const QString& name, const QString& path, int file);
    int createNamedThenRecorded(const SettledFolder& folder, const QString& name, const QString& marker, int mode,
                                QString& created);

    int records_;
    int fd_ = -1;
    QString name_;
    bool recordFailed_ = false;
};

// Removes, for each record in `records` that no one holds, the file it names where that very file
// (its device, inode and birth time) is still there under a held name with `marker` and held by no
// one, then the record. A record cut short named no file yet; one whose path is not plain (".."
// in it) is none of the program's, and names nothing to remove. Returns the entries named as records that are none of this program's (not
// regular files of this user's), which are left as they are.
QStringList clearBesideRecords(int records, const QString& marker);

}  // namespace platform::files
