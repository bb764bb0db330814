#pragma once
// Why a PDF file could not be written, in words the user can act on, to follow "The printout
// could not be written to <file>: " (or "could not be printed: " for the queue's own file). A
// folder named is the one the step failed in where that is not the file's own (the private folder
// a file written over in place is prepared in, the queue's folder); empty for the file's own.
#include "platform/files/FollowedLinks.h"
#include <QString>
#include <optional>

namespace platform::files {
class PrivateFolder;
}

namespace platform {

// "The printout could not be written to <file>: <reason>", or "could not be printed" where no
// file is named (a printer's queue); without the reason where none is known.
QString printoutFailureText(const QString& file, const QString& reason);

// `error`: the errno of a write, or of another step that failed, in `folder`.
QString writeFailureReason(int error, const QString& folder);

// Why a file is written over where it stands, rather than replaced by a new one made beside it.
enum class InPlaceBecause {
    FolderTakesNoNewFile,
    OwnerNotToBeKept,  // a new file of the user's could not be given the file's owner and group
    AttributesNotToBeKept,  // nor its access list or extended attributes
    OtherNames,             // the file has other names (hard links), which a new file would not take
};
// `error`: the errno of taking room, before the first page, on the disk of a file written over
// where it stands.
QString roomRefusalReason(int error, InPlaceBecause because);

// A file under its name that may be left part new by a copy cut short: where its earlier content
// is kept; else, where it was written out, the record it stays in and why it could not be kept
// beside the printout; neither, as the user may not read the file.
struct MaybeDamaged {
    QString earlierKept;
    QString recordKept;
    QString whyNotKept;
};
// A printout cut short while it was written over `file` in place (empty where that cannot be
// read), which could not be finished later for `reason` (one of the reasons below): where the new
// printout is kept instead, and where the file may be damaged, so.
QString unfinishedCopyText(const QString& file, const QString& reason, const QString& kept,
                           const std::optional<MaybeDamaged>& damaged = std::nullopt);
// The earlier content of `file`, which could not be kept when the user was told of it, is kept now.
QString earlierKeptLaterText(const QString& file, const QString& earlierKept);
// `path` is named as one of the program's printouts or their records, but is none of the program's.
QString notAPrintoutText(const QString& path);
// A printout cut short left a file at `path` beside the one it was writing, which is kept: the
// file there cannot be told for it, or its folder is no longer there.
QString leftBesideNotToldApartText(const QString& path);
QString leftBesideFolderGoneText(const QString& path);
// The record of such a file cannot be read.
QString besideRecordUnreadableText(const QString& record);
// Another file stands under the name of a file that was being written over in place.
QString fileReplacedReason();
// The very file, but written since by something else.
QString fileChangedReason();
// Whether it is still the file, as the copy left it, cannot be known.
QString fileNotToldApartReason();
// The record that names the file is damaged, or none of the program's.
QString copyRecordUnreadableReason();

// Why the path leads to no file: it names none or a folder, or a link on it is not followed.
QString noFileReason(const files::FollowedPath& followed);
// A file's name of `bytes` bytes where its folder takes at most `longest`.
QString nameTooLongReason(qsizetype bytes, long longest);
// `error`: the errno of opening the folder at `folder`.
QString folderFailureReason(int error, const QString& folder);
// Why the private folder a printout is prepared in cannot be had: another user's folder, named
// with its owner and what to do, the folder it could not be made in and why, or why it cannot be
// opened.
QString privateFolderReason(const files::PrivateFolder& folder);
// What stands under the file's name is not a regular file: a folder, or a FIFO or a device.
QString notAFileReason(bool folder);
// `error`: the errno of opening the file under its name to write it.
QString fileRefusalReason(int error);
// `error`: the errno of making a new file in `folder`.
QString newFileRefusalReason(int error, const QString& folder);

}  // namespace platform
