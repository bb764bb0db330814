#include "platform/printjob/pdf/StagedPdf.h"
#include "platform/printjob/pdf/BatchedSink.h"
#include "platform/printjob/pdf/WriteFailure.h"
#include "platform/files/BesideRecords.h"
#include "platform/files/CopyNotes.h"
#include "platform/files/FileSteps.h"
#include "platform/files/CopyRecord.h"
#include "platform/files/HeldFiles.h"
#include "platform/files/KeptAttributes.h"
#include "platform/files/NamedOnce.h"
#include "platform/files/Overwrite.h"
#include "platform/files/PrivateFolder.h"
#include "platform/files/RegularFile.h"
#include "platform/files/ReservedRoom.h"
#include "platform/files/StagedMark.h"
#include "platform/files/UnfinishedCopies.h"
#include <QIODevice>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

const QString kMarker = QStringLiteral(".printing-");
// In the user's cache folder.
const QString kPrivateFolder = QStringLiteral("cobaltquill-printing");

}  // namespace

namespace {

QString unfinishedReason(const files::UnfinishedCopy& copy) {
    switch (copy.why) {
    case files::UnfinishedCopy::Why::Gone: return fileRefusalReason(ENOENT);
    case files::UnfinishedCopy::Why::Replaced: return fileReplacedReason();
    case files::UnfinishedCopy::Why::WrittenSince: return fileChangedReason();
    case files::UnfinishedCopy::Why::CannotTell: return fileNotToldApartReason();
    case files::UnfinishedCopy::Why::NotAFile: return notAFileReason(false);
    case files::UnfinishedCopy::Why::RecordUnreadable: return copyRecordUnreadableReason();
    // Told in words of its own.
    case files::UnfinishedCopy::Why::EarlierKeptLater:
    case files::UnfinishedCopy::Why::Failed: break;
    }
    return fileRefusalReason(copy.error);
}

QString unfinishedCopyTextOf(const files::UnfinishedCopy& copy, const QString& folder) {
    const QString in = folder + QLatin1Char('/');
    if (copy.why == files::UnfinishedCopy::Why::EarlierKeptLater)
        return earlierKeptLaterText(copy.target, in + copy.earlierKept);
    std::optional<MaybeDamaged> damaged;
    if (copy.mayBeDamaged && !copy.earlierKept.isEmpty()) damaged = MaybeDamaged{in + copy.earlierKept, {}, {}};
    else if (copy.mayBeDamaged && copy.earlierError != 0)
        damaged = MaybeDamaged{{}, in + copy.recordKept, writeFailureReason(copy.earlierError, folder)};
    else if (copy.mayBeDamaged) damaged = MaybeDamaged{};
    return unfinishedCopyText(copy.target, unfinishedReason(copy), in + copy.kept, damaged);
}

QString leftBesideTextOf(const files::LeftBeside& left, const QString& folder) {
    switch (left.why) {
    case files::LeftBeside::Why::NotToldApart: return leftBesideNotToldApartText(left.path);
    case files::LeftBeside::Why::FolderGone: return leftBesideFolderGoneText(left.path);
    case files::LeftBeside::Why::RecordUnreadable: break;
    }
    return besideRecordUnreadableText(folder + QLatin1Char('/') + left.record);
}

// Whether a file may be made in the folder: where not, a file there is written over in place, and
// none is recorded as made beside it.
bool takesNewFile(const SettledFolder& folder) {
    return ::faccessat(folder.descriptor(), ".", W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace

std::vector<PrintoutNotice> sweepStagedPdfs() {
    const files::PrivateFolder folder(kPrivateFolder, files::PrivateFolder::Making::Never);
    if (!folder.isOpen()) return {};
    std::vector<PrintoutNotice> notices;
    const files::BesideSweep beside = files::clearBesideRecords(folder.descriptor(), kMarker);
    for (const files::LeftBeside& left : beside.untold) {
        const QString record = left.record;
        notices.push_back({leftBesideTextOf(left, folder.path()), [record] {
                               const files::PrivateFolder told(kPrivateFolder, files::PrivateFolder::Making::Never);
                               if (told.isOpen()) files::forgetBesideRecord(told.descriptor(), record);
                           }});
    }
    const files::Swept swept = files::finishCopies(folder.descriptor(), kMarker, files::Unfinished::KeptForTheUser);
    for (const files::KeptCopy& kept : swept.kept) {
        const QString note = kept.note;
        notices.push_back({unfinishedCopyTextOf(kept.copy, folder.path()), [note] {
                               const files::PrivateFolder told(kPrivateFolder, files::PrivateFolder::Making::Never);
                               if (told.isOpen()) files::removeCopyNote(told.descriptor(), note);
                           }});
    }
    // Named once: the list of those named is written once the last of them has been told.
    const QStringList strangers = swept.strangers + beside.strangers;
    const QStringList unnamed = files::notNamedBefore(folder.descriptor(), strangers);
    const auto namedNow = [strangers] {
        const files::PrivateFolder told(kPrivateFolder, files::PrivateFolder::Making::Never);
        if (told.isOpen()) files::namedNow(told.descriptor(), strangers);
    };
    if (unnamed.isEmpty()) namedNow();
    for (const QString& stranger : unnamed) {
        PrintoutNotice notice{notAPrintoutText(folder.path() + QLatin1Char('/') + stranger), [] {}};
        if (stranger == unnamed.last()) notice.told = namedNow;
        notices.push_back(notice);
    }
    return notices;
}

StagedPdf::StagedPdf(const QString& target) : destination_(target) {
    refusal_ = destination_.refusal();
    if (refusal_.isEmpty()) stage();
    sink_ = std::make_unique<BatchedSink>(fd_, isReady() && inPlace_ ? inPlace_->descriptor() : -1);
}

void StagedPdf::stage() {
    const bool exists = destination_.exists();
    // Made, and recorded first, only in a folder that takes it: else the file is written in place.
    if (takesNewFile(destination_.folder())) stageBeside(exists);
    if (fd_ >= 0 && exists && !files::takeOwner(fd_, destination_.owner(), destination_.group())) {
        dropStagedBeside();
        stageForInPlace(InPlaceBecause::OwnerNotToBeKept);
    } else if (fd_ >= 0 && exists && destination_.links() > 1) {
        dropStagedBeside();
        stageForInPlace(InPlaceBecause::OtherNames);
    } else if (fd_ >= 0 && exists &&
               !files::carryAttributes(destination_.folder().descriptor(), destination_.name(), fd_)) {
        dropStagedBeside();
        stageForInPlace(InPlaceBecause::AttributesNotToBeKept);
    } else if (fd_ < 0 && exists) {
        stageForInPlace(InPlaceBecause::FolderTakesNoNewFile);
    } else if (fd_ < 0) {
        refusal_ = newFileRefusalReason(errno, {});
    }
}

// A new file is made as any of the user's, under the umask; over an existing one it is the owner's
// only until it takes on that file's mode as it is committed. The private folder records it
// first, so that what a kill leaves of it is found; where no record can be kept there, the file is
// made all the same, and what a kill leaves of it goes at the next printout into its folder.
void StagedPdf::stageBeside(bool exists) {
    const int mode = exists ? 0600 : 0666;
    if (openPrivateFolder()) {
        besideRecord_ = std::make_unique<files::BesideRecord>(private_->descriptor());
        fd_ = besideRecord_->createRecorded(destination_.folder(), destination_.name(), kMarker, mode, staged_);
        if (fd_ >= 0 || !besideRecord_->recordFailed()) return;
        besideRecord_.reset();
    }
    fd_ = files::createUnderNewHeldName(destination_.folder().descriptor(), destination_.name(), kMarker, mode,
                                        staged_);
}

bool StagedPdf::openPrivateFolder() {
    if (!private_)
        private_ = std::make_unique<files::PrivateFolder>(kPrivateFolder, files::PrivateFolder::Making::IfMissing);
    return private_->isOpen();
}

void StagedPdf::dropStagedBeside() {
    files::removeIfPresent(destination_.folder().descriptor(), staged_);
    staged_.clear();
    ::close(fd_);
    fd_ = -1;
    if (besideRecord_) besideRecord_->remove();
}

// A folder that takes no new file may still hold a file that can be written, and a file whose
// owner, group, access list, attributes or other names a new one could not take keeps them only
// where it is. It keeps every old byte
// until the new PDF is whole: that is written where only the user may see it.
void StagedPdf::stageForInPlace(InPlaceBecause because) {
    // Opened without waiting, and taken only as the regular file it was found to be.
    inPlace_ = std::make_unique<RegularFile>(destination_.folder().descriptor(), destination_.name(),
                                           RegularFile::Access::Write);
    switch (inPlace_->state()) {
    case RegularFile::State::Opened: break;
    case RegularFile::State::Missing: refusal_ = fileRefusalReason(ENOENT); return;
    case RegularFile::State::NotRegular: refusal_ = notAFileReason(false); return;
    case RegularFile::State::Refused: refusal_ = fileRefusalReason(inPlace_->error()); return;
    }
    // Known before the first page: a disk that cannot set room aside, or that has none for a file
    // as long as this one.
    struct stat file {};
    if (::fstat(inPlace_->descriptor(), &file) != 0) {
        refusal_ = writeFailureReason(errno, {});
        return;
    }
    lengthBefore_ = file.st_size;
    if (!files::reserveRoom(inPlace_->descriptor(), std::max<off_t>(lengthBefore_, 1))) {
        refusal_ = roomRefusalReason(errno, because);
        return;
    }
    if (!openPrivateFolder()) {
        refusal_ = privateFolderReason(*private_);
        return;
    }
    fd_ = files::createUnderNewHeldName(private_->descriptor(), destination_.name(), kMarker, 0600, staged_);
    if (fd_ < 0) refusal_ = newFileRefusalReason(errno, private_->path());
}

int StagedPdf::stagingFolder() const {
    return inPlace_ ? private_->descriptor() : destination_.folder().descriptor();
}

StagedPdf::~StagedPdf() {
    // The room taken past the target's end goes back unless the new file now fills it.
    if (inPlace_ && inPlace_->descriptor() >= 0 && !committed_ &&
        std::max<qint64>(sink_->written(), 1) > lengthBefore_)
        files::releaseRoomPastEnd(inPlace_->descriptor());
    sink_.reset();
    // A copy over the target that failed part-way is finished by the next start.
    if (!staged_.isEmpty() && !copyBegun_) files::removeIfPresent(stagingFolder(), staged_);
    if (fd_ >= 0) ::close(fd_);
    // Once the file made beside the target is gone, or in place.
    if (besideRecord_) besideRecord_->remove();
}

bool StagedPdf::isReady() const { return fd_ >= 0; }

void StagedPdf::clearLeftovers() {
    if (private_ && private_->isOpen())
        files::finishCopies(private_->descriptor(), kMarker, files::Unfinished::LeftForLater);
}

QIODevice& StagedPdf::device() { return *sink_; }

bool StagedPdf::commit() {
    if (!isReady() || committed_ || !sink_->flushAll()) return false;
    errno = 0;
    if (inPlace_) {
        if (!copyOver()) return commitFailed();
    } else {
        // After the last write and the change of owner, either of which clears the set-id bits.
        if (destination_.exists() && ::fchmod(fd_, destination_.mode()) != 0) return commitFailed();
        if (::fsync(fd_) != 0 || !files::renameIn(destination_.folder().descriptor(), staged_, destination_.name()))
            return commitFailed();
        staged_.clear();
        // The mark goes once the file has left its hidden name, where it told it for the program's.
        if (besideRecord_) files::unmarkStaged(fd_);
        files::flushFolder(destination_.folder().descriptor());
        if (besideRecord_) besideRecord_->remove();
    }
    committed_ = true;
    return true;
}

// The target keeps every old byte until the staged file is on disk whole, with a record naming the
// target: from then on a copy cut short is finished from it.
bool StagedPdf::copyOver() {
    // Opened again to be read: it was made to be written only.
    const RegularFile written(stagingFolder(), staged_);
    struct stat content {};
    if (written.state() != RegularFile::State::Opened || ::fstat(written.descriptor(), &content) != 0 ||
        ::fsync(fd_) != 0 || !files::makeRoomToOverwrite(inPlace_->descriptor(), content.st_size))
        return false;
    if (!files::writeCopyRecord(stagingFolder(), staged_, destination_.folder().filePath(destination_.name()),
                                destination_.folder().descriptor(), destination_.name(), inPlace_->descriptor())) {
        // Written in the private folder, which the reason names.
        commitFolder_ = private_->path();
        return false;
    }
    copyBegun_ = true;
    if (!files::overwrite(inPlace_->descriptor(), written.descriptor())) return false;
    copyBegun_ = false;
    files::removeCopyRecord(stagingFolder(), staged_);
    return true;
}

bool StagedPdf::commitFailed() {
    commitError_ = errno != 0 ? errno : EIO;
    return false;
}

bool StagedPdf::writeFailed() const { return sink_->failure() != 0; }

// The pages fail where they are written: in the private folder when staged there, or on the
// target's disk where it takes room for them. The steps of commit() write in the target's own
// folder, but for the record of a copy over it in place.
QString StagedPdf::failure() const {
    if (!isReady()) return refusal_;
    if (writeFailed())
        return writeFailureReason(sink_->failure(), inPlace_ && !sink_->roomFailed() ? private_->path() : QString());
    return commitError_ != 0 ? writeFailureReason(commitError_, commitFolder_) : QString();
}

}  // namespace platform
