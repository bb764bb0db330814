#include "platform/printing/StagedPdf.h"
#include "platform/files/FileSteps.h"
#include <QByteArray>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A PDF ends with its end-of-file marker, after at most a line end or two.
constexpr qsizetype kTail = 32;

}  // namespace

StagedPdf::StagedPdf(const QString& target)
    : folder_(QFileInfo(target).absolutePath()), name_(QFileInfo(target).fileName()) {
    if (!folder_.isOpen() || name_.isEmpty()) return;
    QString created;
    const int fd = files::createUnique(folder_.descriptor(), QLatin1Char('.') + name_ + QLatin1Char('.'), created);
    if (fd < 0) return;
    // Readable as any new file of the user's, as the printer would have made it.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    staged_ = created;
}

StagedPdf::~StagedPdf() {
    if (isReady() && !committed_) files::removeIfPresent(folder_.descriptor(), staged_);
}

bool StagedPdf::isWhole() const {
    const int fd = ::openat(folder_.descriptor(), files::native(staged_).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    QByteArray tail(kTail, '\0');
    const bool whole = ::fstat(fd, &info) == 0 && info.st_size >= kTail &&
                 ::pread(fd, tail.data(), kTail, info.st_size - kTail) == kTail && tail.contains("%%EOF") &&
                 ::fsync(fd) == 0;
    ::close(fd);
    return whole;
}

bool StagedPdf::commit() {
    if (!isReady() || !files::renameIn(folder_.descriptor(), staged_, name_)) return false;
    committed_ = true;
    files::flushFolder(folder_.descriptor());
    return true;
}

}  // namespace platform
