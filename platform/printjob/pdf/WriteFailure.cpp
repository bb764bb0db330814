/*
 * Turns error numbers and outcomes into the English a user reads about a printout. Functions
 * ending in Reason return a clause with its own full stop, made to follow a colon; those ending in
 * Text return whole sentences, some of them built around such a clause. The reasons drawn from an
 * errno word the cases peculiar to their step and pass the rest down to writeFailureReason(),
 * which falls back on the system's message. Paths go through shownPath() before they enter a
 * sentence, and nothing is kept between calls.
 */
#include "platform/printjob/pdf/WriteFailure.h"
#include "platform/files/PrivateFolder.h"
#include "platform/files/TypedPath.h"
#include "platform/files/UserNames.h"
#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

using files::shownPath;

// "the disk is full." for the file's own, "the disk holding <folder> is full." for another.
QString diskIs(const QString& state, const QString& folder) {
    // `folder` arrives already passed through shownPath(). Both values go in with one arg() call:
    // in a chain of calls, a folder named "a%2" would have its own %2 replaced by the state.
    return folder.isEmpty() ? QStringLiteral("the disk is %1.").arg(state)
                            : QStringLiteral("the disk holding %1 is %2.").arg(folder, state);
}

// A disk that cannot set room aside, where a file is written over in place.
QString noRoomAside(InPlaceBecause because) {
    // Each clause goes without a full stop, as the common ending follows it after a comma. A new
    // enumerator needs a case here, or the sentence would begin with that comma.
    QString why;
    switch (because) {
    case InPlaceBecause::FolderTakesNoNewFile: why = QStringLiteral("its folder takes no new file"); break;
    case InPlaceBecause::OwnerNotToBeKept: why = QStringLiteral("a new file could not keep its owner and group"); break;
    case InPlaceBecause::AttributesNotToBeKept:
        why = QStringLiteral("a new file could not keep its access list and attributes");
        break;
    case InPlaceBecause::OtherNames: why = QStringLiteral("it has other names, which a new file would not take"); break;
    }
    return why + QStringLiteral(", and its disk cannot set room aside to write over it safely.");
}

// Works on its own copy, so the caller's clause keeps its small letter; the check is there because
// an empty string has no first character to index.
QString capitalized(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

// A path in single quotes, for a shell command the user may copy.
QString quotedForTheShell(const QString& path) {
    // Nothing can be escaped inside single quotes, so each quote in the path closes the string,
    // adds an escaped quote and opens it again: it's becomes 'it'\''s'. The copy is needed because
    // replace() changes the string it is called on.
    return QLatin1Char('\'') + QString(path).replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}

}  // namespace

// An empty `file` means a printout that went to no file. No full stop is added after a reason, as
// it brings its own: with no file and "the disk is full." the result is "The printout could not be
// printed: the disk is full."
QString printoutFailureText(const QString& file, const QString& reason) {
    const QString failed =
        file.isEmpty() ? QStringLiteral("The printout could not be printed")
                       : QStringLiteral("The printout could not be written to %1").arg(shownPath(file));
    return reason.isEmpty() ? failed + QLatin1Char('.') : failed + QStringLiteral(": ") + reason;
}

// An empty `path` stands for the place of the file itself, which needs no naming; otherwise the
// folder is named. ENOSPC thus gives "the disk is full." or "the disk holding <folder> is full."
QString writeFailureReason(int error, const QString& path) {
    const QString folder = path.isEmpty() ? QString() : shownPath(path);
    // A step that failed without saying why.
    if (error == 0) error = EIO;
    switch (error) {
    case ENOSPC: return diskIs(QStringLiteral("full"), folder);
    case EROFS: return diskIs(QStringLiteral("read-only"), folder);
    // A quota is the user's share of a disk that may have room for others.
    case EDQUOT:
        return folder.isEmpty() ? QStringLiteral("your disk quota is used up.")
                                : QStringLiteral("your disk quota on the disk holding %1 is used up.").arg(folder);
    case EFBIG: return QStringLiteral("the file would be larger than allowed.");
    // Only a file written over where it stands asks for room ahead, mostly in a folder that takes
    // no new file.
    case EOPNOTSUPP: return noRoomAside(InPlaceBecause::FolderTakesNoNewFile);
    default: break;
    }
    // The system's own words, thread-safe, as the reason is found on the print worker.
    QString reason = QString::fromStdString(std::generic_category().message(error));
    // The message follows a colon, so it starts small: "Input/output error" for EIO ends up as
    // "input/output error."
    if (!reason.isEmpty()) reason[0] = reason[0].toLower();
    return folder.isEmpty() ? reason + QLatin1Char('.') : QStringLiteral("%1 in %2.").arg(reason, folder);
}

// Only EOPNOTSUPP depends on why the file is written in place. Handed straight to
// writeFailureReason(), it would be blamed on the folder whatever `because` says.
QString roomRefusalReason(int error, InPlaceBecause because) {
    return error == EOPNOTSUPP ? noRoomAside(because) : writeFailureReason(error, {});
}

// Has four endings. Without `damaged` only the new printout is named. With it, the earlier content
// is either kept under earlierKept, or lost because the file could not be read (both names empty),
// or still held in the record recordKept. The tests run in that order, so earlierKept wins if both
// names are set.
QString unfinishedCopyText(const QString& file, const QString& reason, const QString& kept,
                           const std::optional<MaybeDamaged>& damaged) {
    const QString cut =
        QStringLiteral("A printout that was being written over %1 was cut short, and it could not be finished: %2")
            .arg(file.isEmpty() ? QStringLiteral("a file") : shownPath(file), reason);
    // Begins small because it mostly follows a colon; it is capitalized only where it opens a
    // sentence.
    const QString newKept = QStringLiteral("the new printout is kept as %1").arg(shownPath(kept));
    if (!damaged) return cut + QLatin1Char(' ') + capitalized(newKept) + QLatin1Char('.');
    if (!damaged->earlierKept.isEmpty())
        return cut + QStringLiteral(" The file may be damaged: ") + newKept +
               QStringLiteral(", and the file as it was before as %1.").arg(shownPath(damaged->earlierKept));
    if (damaged->recordKept.isEmpty())
        return cut + QStringLiteral(" The file may be damaged, and as you may not read it, it could not be kept as it "
                                    "was before: ") +
               newKept + QLatin1Char('.');
    // whyNotKept is a reason with its own full stop, so the next sentence follows %1 directly.
    return cut + QStringLiteral(" The file may be damaged: ") + newKept +
           QStringLiteral(". The file as it was before could not be kept beside it: %1 It stays in the record %2, and "
                          "Cobaltquill keeps it beside the printout at a later start.")
               .arg(damaged->whyNotKept, shownPath(damaged->recordKept));
}

QString earlierKeptLaterText(const QString& file, const QString& earlierKept) {
    return QStringLiteral("The file %1 as it was before a printout over it was cut short is now kept as %2.")
        .arg(shownPath(file), shownPath(earlierKept));
}

QString notAPrintoutText(const QString& path) {
    return QStringLiteral("%1 is named as one of Cobaltquill's printouts or their records, but it is none of "
                          "Cobaltquill's; it is left as it is.")
        .arg(shownPath(path));
}

QString leftBesideNotToldApartText(const QString& path) {
    return QStringLiteral("A printout that was cut short may have left %1 beside the file it was writing. It cannot be "
                          "told whether the file under that name is the one it left, so it is left as it is.")
        .arg(shownPath(path));
}

QString leftBesideFolderGoneText(const QString& path) {
    return QStringLiteral("A printout that was cut short left %1 beside the file it was writing, but that folder is no "
                          "longer there: it was moved, removed or replaced by a link. Where it was moved, the file is "
                          "still in it, hidden, and is left as it is.")
        .arg(shownPath(path));
}

// The ".printing-" in the text repeats kMarker of StagedPdf.cpp; a change to one needs the same
// change to the other, or the user is sent looking for the wrong name.
QString besideRecordUnreadableText(const QString& record) {
    return QStringLiteral("The record %1 of a printout that was cut short cannot be read, so what the printout may have "
                          "left beside the file it was writing, a hidden file named as that file with \".printing-\" "
                          "after it, is left as it is.")
        .arg(shownPath(record));
}

// Like the reasons below, speaks of "it" and "its": the sentence before the colon must already
// have named the file.
QString fileReplacedReason() { return QStringLiteral("another file stands under its name now."); }

QString fileChangedReason() { return QStringLiteral("it was changed since."); }

QString copyRecordUnreadableReason() { return QStringLiteral("the record of which file it was cannot be read."); }

QString fileNotToldApartReason() {
    return QStringLiteral(
        "it cannot be told whether the file under its name is the one it was writing, as it left it.");
}

// `followed.link` plays two parts: for the link refusals it is the link to name, for the character
// refusal the text whose characters are described. None shares the ending of NoName, so ask only
// about a path that was refused.
QString noFileReason(const files::FollowedPath& followed) {
    const QString link = shownPath(followed.link);
    switch (followed.refusal) {
    case files::FollowedPath::Refusal::FolderName:
        return QStringLiteral("its name is that of a folder, not of a file.");
    case files::FollowedPath::Refusal::AnotherUsersLink:
        return QStringLiteral("the link %1 was made by another user in a folder everyone may write to, and is not "
                              "followed.")
            .arg(link);
    case files::FollowedPath::Refusal::HidingOrReorderingCharacter:
        return QStringLiteral("its name holds %1.").arg(files::hidingOrReorderingCharactersInWords(followed.link));
    case files::FollowedPath::Refusal::TooManyLinks: return QStringLiteral("its path goes through too many links.");
    case files::FollowedPath::Refusal::UnreadableLink: return QStringLiteral("the link %1 cannot be read.").arg(link);
    case files::FollowedPath::Refusal::NoName:
    case files::FollowedPath::Refusal::None: break;
    }
    return QStringLiteral("no file was named.");
}

// The limit comes first in the sentence though it is the second parameter: 300 bytes against a
// longest of 255 reads "at most 255 bytes; this one takes 300."
QString nameTooLongReason(qsizetype bytes, long longest) {
    return QStringLiteral(
               "its name is too long for its folder, which takes names of at most %1 bytes; this one takes %2.")
        .arg(longest)
        .arg(bytes);
}

QString folderFailureReason(int error, const QString& path) {
    const QString folder = path.isEmpty() ? QString() : shownPath(path);
    switch (error) {
    case ENOENT: return QStringLiteral("the folder %1 does not exist.").arg(folder);
    case ENOTDIR: return QStringLiteral("%1 is not a folder.").arg(folder);
    case ELOOP: return QStringLiteral("%1 is a link, not a folder.").arg(folder);
    case EACCES: return QStringLiteral("you may not open the folder %1.").arg(folder);
    // EPERM here means a wrong owner, not a denied call: isPrivateFolder() in QueueSpool.cpp sets
    // it by hand when the folder's user is not the current one.
    case EPERM: return QStringLiteral("the folder %1 is another user's.").arg(folder);
    case ENAMETOOLONG: return QStringLiteral("the name of a folder on the way to %1 is too long.").arg(folder);
    // Passes on the raw path, as writeFailureReason() applies shownPath() itself.
    default: return writeFailureReason(error, path);
    }
}

namespace {

// `error`: the errno of making a folder in the folder at `path`.
QString folderMakingFailureReason(int error, const QString& path) {
    // EPERM is caught here, together with EACCES, because it now comes from making a folder; left
    // to folderFailureReason() it would be told as another user's folder.
    const QString folder = path.isEmpty() ? QString() : shownPath(path);
    switch (error) {
    case EACCES:
    case EPERM: return QStringLiteral("you may not make a folder in %1.").arg(folder);
    case ENOSPC: return QStringLiteral("the disk holding %1 is full.").arg(folder);
    default: return folderFailureReason(error, path);
    }
}

}  // namespace

QString privateFolderReason(const files::PrivateFolder& folder) {
    const QString privateFolder = shownPath(folder.path());
    // Three outcomes, tested in order: making a folder failed inside failedIn(); the folder failed
    // for some other cause than its owner; or a folder belongs to someone else. anotherUsers() is
    // dereferenced only once the second test has found it set.
    if (!folder.failedIn().isEmpty())
        return QStringLiteral("the folder %1, where printouts into files are prepared, cannot be made: %2")
            .arg(privateFolder, folderMakingFailureReason(folder.error(), folder.failedIn()));
    if (!folder.anotherUsers()) return folderFailureReason(folder.error(), folder.path());
    const QString inTheWay = folder.anotherUsers()->folder;
    const QString owner = files::userName(folder.anotherUsers()->owner);
    // Isolated outside its quotes, which the shell reads.
    const QString fix = QStringLiteral("(sudo chown -R %1: %2) and print again.")
                            .arg(files::userName(::geteuid()), shownPath(quotedForTheShell(inTheWay)));
    // The folder in the way is either the private folder itself or another one in which it was to
    // be made. The second text names both, and the command in `fix` is for the one in the way.
    if (inTheWay == folder.path())
        return QStringLiteral("the folder %1, where printouts into files are prepared, is %2's, not yours; make it "
                              "yours %3")
            .arg(privateFolder, owner, fix);
    return QStringLiteral("the folder %1, where printouts into files are prepared, cannot be made in %2, which is "
                          "%3's, not yours; make that folder yours %4")
        .arg(privateFolder, shownPath(inTheWay), owner, fix);
}

QString notAFileReason(bool folder) {
    return folder ? QStringLiteral("it is a folder.") : QStringLiteral("it is not an ordinary file.");
}

// For a file already found under the name: that is why ENOENT reads as removed meanwhile, and a
// denied call is put down to the file rather than its folder.
QString fileRefusalReason(int error) {
    switch (error) {
    case EACCES:
    case EPERM: return QStringLiteral("you may not write to it.");
    case ENOENT: return QStringLiteral("it was removed meanwhile.");
    default: return writeFailureReason(error, {});
    }
}

// For creating a file, so a denied call is put down to the folder. With an empty `path` that is
// the folder of the file being written; StagedPdf passes the private folder's path when staging
// fails there, so that the user is told which folder is meant.
QString newFileRefusalReason(int error, const QString& path) {
    const QString folder = path.isEmpty() ? QString() : shownPath(path);
    switch (error) {
    case EACCES:
    case EPERM:
        return folder.isEmpty() ? QStringLiteral("its folder takes no new file.")
                                : QStringLiteral("the folder %1 takes no new file.").arg(folder);
    // Out of the entries that files take, not of room.
    case ENOSPC:
        return folder.isEmpty() ? QStringLiteral("the disk can hold no more files.")
                                : QStringLiteral("the disk holding %1 can hold no more files.").arg(folder);
    default: return writeFailureReason(error, path);
    }
}

}  // namespace platform
