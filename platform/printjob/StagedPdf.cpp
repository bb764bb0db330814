#include "platform/printjob/StagedPdf.h"
#include "platform/printjob/BatchedSink.h"
#include "platform/printjob/WriteFailure.h"
#include "platform/files/FileSteps.h"
#include "platform/files/FollowedLinks.h"
#include "platform/files/HeldFiles.h"
#include "platform/files/Overwrite.h"
#include "platform/files/PrivateFolder.h"
#include "platform/files/RegularFile.h"
#include <QFileInfo>
#include <QIODevice>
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

void sweepStagedPdfs() {
    const files::PrivateFolder folder(kPrivateFolder, files::PrivateFolder::Making::Never);
    if (folder.isOpen()) files::removeAbandoned(folder.descriptor(), kMarker);
}

StagedPdf::StagedPdf(const QString& target) : StagedPdf(files::followLinks(target)) {}

// The folder is opened with no link on its way, followed already by the rule.
StagedPdf::StagedPdf(const std::optional<QString>& file)
    : folder_(file ? QFileInfo(*file).absolutePath() : QString(), SettledFolder::Links::Refused),
      name_(file ? QFileInfo(*file).fileName() : QString()) {
    if (folder_.isOpen() && !name_.isEmpty()) stage();
    sink_ = std::make_unique<BatchedSink>(fd_);
}

void StagedPdf::stage() {
    const int folder = folder_.descriptor();
    struct stat existing {};
    const bool exists = ::fstatat(folder, files::native(name_).constData(), &existing, 0) == 0;
    // A folder, a FIFO or a device under the name is never replaced; nor is a file the user may
    // not write, as QSaveFile would not.
    if (exists && (!S_ISREG(existing.st_mode) ||
                   ::faccessat(folder, files::native(name_).constData(), W_OK, AT_EACCESS) != 0))
        return;
    // A new file is made as any of the user's, under the umask; over an existing one it is the
    // owner's only until it takes on that file's mode.
    fd_ = files::createHeld(folder, name_, kMarker, exists ? 0600 : 0666, staged_);
    if (fd_ >= 0 && exists) ::fchmod(fd_, existing.st_mode & 07777);
    if (fd_ < 0 && exists) stageForInPlace();
}

// A folder that takes no new file may still hold a file that can be written. It keeps every old
// byte until the new PDF is whole: that is written where only the user may see it.
void StagedPdf::stageForInPlace() {
    inPlace_ = ::openat(folder_.descriptor(), files::native(name_).constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (inPlace_ < 0) return;
    private_ = std::make_unique<files::PrivateFolder>(kPrivateFolder, files::PrivateFolder::Making::IfMissing);
    if (private_->isOpen()) fd_ = files::createHeld(private_->descriptor(), name_, kMarker, 0600, staged_);
}

int StagedPdf::stagingFolder() const { return private_ ? private_->descriptor() : folder_.descriptor(); }

StagedPdf::~StagedPdf() {
    sink_.reset();
    if (!staged_.isEmpty()) files::removeIfPresent(stagingFolder(), staged_);
    if (fd_ >= 0) ::close(fd_);
    if (inPlace_ >= 0) ::close(inPlace_);
}

bool StagedPdf::isReady() const { return fd_ >= 0; }

void StagedPdf::clearLeftovers() {
    if (folder_.isOpen()) files::removeAbandoned(folder_.descriptor(), kMarker);
    sweepStagedPdfs();
}

QIODevice& StagedPdf::device() { return *sink_; }

bool StagedPdf::commit() {
    if (!isReady() || committed_ || !sink_->flushAll()) return false;
    errno = 0;
    if (inPlace_ >= 0) {
        // Opened again to be read: it was made to be written only.
        const RegularFile written(stagingFolder(), staged_);
        if (!files::overwrite(inPlace_, written.descriptor())) return commitFailed();
    } else {
        if (::fsync(fd_) != 0 || !files::renameIn(folder_.descriptor(), staged_, name_)) return commitFailed();
        staged_.clear();
        files::flushFolder(folder_.descriptor());
    }
    committed_ = true;
    return true;
}

bool StagedPdf::commitFailed() {
    commitError_ = errno != 0 ? errno : EIO;
    return false;
}

bool StagedPdf::writeFailed() const { return sink_->failure() != 0; }

// The pages fail where they are written: in the private folder when staged there. The steps of
// commit() write in the target's own folder.
QString StagedPdf::failure() const {
    if (writeFailed()) return writeFailureReason(sink_->failure(), private_ ? private_->path() : QString());
    return commitError_ != 0 ? writeFailureReason(commitError_, {}) : QString();
}

}  // namespace platform
