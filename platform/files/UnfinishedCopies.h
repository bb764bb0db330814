#pragma once
// What copies over files in place (Overwrite.h) that a kill cut short left in the folder where
// their staged copies are held (HeldFiles.h), each with its record (CopyRecord.h): each is
// finished over the very file its record names, as the copy left it (LeftByTheCopy.h); where it
// cannot be, its staged copy is kept for the user, or left as it is for a later try.
#include <QString>
#include <QStringList>
#include <vector>

namespace platform::files {

struct UnfinishedCopy {
    enum class Why {
        Gone,          // nothing stands under the file's name any more
        Replaced,      // another file stands under it now, even one given the inode back
        WrittenSince,  // the very file, but not as the copy left it
        CannotTell,    // whether it is so: its disk keeps no birth times, or the user may not read it
        NotAFile,      // a folder, a link, a FIFO or a device stands under it now
        Failed,        // opening, reading or writing it failed with `error`
        RecordUnreadable,  // which file it was cannot be read: its record is damaged, or none of this program's
        // The file's earlier content, which a start before could not keep beside the printout, is
        // kept now.
        EarlierKeptLater,
    };
    QString target;  // empty where its record cannot be read
    QString kept;    // the name in the folder the new content is kept under
    Why why = Why::Failed;
    int error = 0;
    // The file under the target's name may be as the copy left it, part new (CannotTell, Failed):
    // its earlier content is then kept too, under the name here, next to `kept` ("statement
    // (earlier).pdf"); empty where the record held none, as the user may not read the file, or
    // where it could not be written out (`earlierError`): it then stays in the record, named
    // `recordKept` in the folder, and a later start keeps it once it can.
    bool mayBeDamaged = false;
    QString earlierKept;
    int earlierError = 0;
    QString recordKept;
};

enum class Unfinished { KeptForTheUser, LeftForLater };

// A copy the user is to be told of, and the note that keeps it until they have been (CopyNotes.h).
struct KeptCopy {
    QString note;
    UnfinishedCopy copy;
};

// What the user is to be told of: the copies that could not be finished, and the entries named as
// staged copies or their records that are none of this program's (not regular files of this
// user's: a link, a folder, a FIFO), which are left as they are.
struct Swept {
    std::vector<KeptCopy> kept;
    QStringList strangers;
};

// Finishes the copies in `folder` whose staged copies under held names with `marker` no one holds
// locked, and removes what else such copies left. With KeptForTheUser a copy that cannot be
// finished has its staged copy put under the file's own name in `folder` (or a free one made from
// it, fitted to the folder's longest name), out of hiding, and, where the file may be left part
// new, the file's earlier content beside it; what the user is to be told of it is noted first,
// and every copy noted and not yet told is returned, with the strangers. With LeftForLater nothing
// is.
Swept finishCopies(int folder, const QString& marker, Unfinished unfinished);

}  // namespace platform::files
