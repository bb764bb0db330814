#pragma once
// The records of files staged beside the files they are to become (HeldFiles.h), kept in a folder
// of the user's own (PrivateFolder.h): each names the file by its path, device, inode and birth
// time, and is made, written whole and put on disk before the file takes its name, and held locked
// while that file is written; the file carries a mark naming its record (StagedMark.h). So what a
// kill leaves beside a file is found again at the next start and removed, wherever it lies, where
// it is told for the very file made, and the user told of it where it cannot be.
#include "platform/files/FileIdentity.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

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
    // umask, open for writing, locked and marked, named once the record names it (where the file
    // system makes no file without a name, made under the name the record names, once it does):
    // its descriptor, `created` its name. -1, errno telling why and the record gone, where the
    // record could not be written (recordFailed()) or the file made.
    int createRecorded(const SettledFolder& folder, const QString& name, const QString& marker, int mode,
                       QString& created);
    bool recordFailed() const { return recordFailed_; }
    // Once the file named is gone, or has taken its own name. Keeps errno.
    void remove();

private:
    bool make(const QString& name, const QString& path, const std::optional<FileIdentity>& file);
    void addIdentity(int file);
    int createRecordedThenNamed(const SettledFolder& folder, const QString& name, const QString& marker, int mode,
                                QString& created);

    int records_;
    int fd_ = -1;
    QString name_;
    bool recordFailed_ = false;
};

// What a record names that is left as it is, as it cannot be told for the file the program made,
// and the user is to be told of: the record stays until then (forgetBesideRecord()).
struct LeftBeside {
    enum class Why {
        NotToldApart,      // a file under the name, which neither its identity nor a mark tells
        FolderGone,        // the folder is no longer there: moved, removed or replaced by a link
        RecordUnreadable,  // the record is whole but none of the program's: edited
    } why;
    QString record;  // its name in the records' folder
    QString path;    // the file's, where the record can be read
};

struct BesideSweep {
    QList<LeftBeside> untold;
    // The entries named as records that are none of this program's (not regular files of this
    // user's), which are left as they are.
    QStringList strangers;
};

// Removes, for each record in `records` that no one holds, the file it names where that is still
// there under a held name with `marker`, held by no one, and the very file the record names (its
// device, inode and birth time), or, where these cannot tell (no birth time, another device
// number), carries the mark naming the record; then the record. A record cut short named no file
// yet and goes alone. A record whose path is not plain (".." in it) is none of the program's and
// names nothing to remove.
BesideSweep clearBesideRecords(int records, const QString& marker);
// Once the user has been told of it.
void forgetBesideRecord(int records, const QString& record);

}  // namespace platform::files
