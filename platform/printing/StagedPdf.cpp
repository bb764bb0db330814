#include "platform/printing/StagedPdf.h"
#include "platform/files/FileSteps.h"
#include "platform/files/HeldFiles.h"
#include <QFileInfo>
#include <QIODevice>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Writes of the PDF writer are small; they reach the file in pieces of this size.
constexpr qsizetype kPiece = 64 * 1024;
// As many as the kernel follows.
constexpr int kMaxLinks = 40;

const QString kMarker = QStringLiteral(".printing-");

// ".<name>.printing-<suffix>"
QString stagedPrefix(const QString& name) { return QLatin1Char('.') + name + kMarker; }

bool isStagedName(const QString& name) {
    const qsizetype marker = name.lastIndexOf(kMarker);
    return name.startsWith(QLatin1Char('.')) && marker > 0 &&
           files::hasSuffixAfter(name, name.left(marker + kMarker.size()));
}

QString followLinks(QString path) {
    for (int hop = 0; hop < kMaxLinks && QFileInfo(path).isSymLink(); ++hop) path = QFileInfo(path).symLinkTarget();
    return QFileInfo(path).absoluteFilePath();
}

}  // namespace

// Collects the writer's bytes and writes them in pieces. After a failed write it writes nothing
// more, and remembers.
class StagedPdf::Sink : public QIODevice {
public:
    // `truncateFirst`: the file is written in place, and its earlier bytes stay until the first
    // piece goes out.
    Sink(int fd, bool truncateFirst) : fd_(fd), truncateFirst_(truncateFirst) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    // Everything collected written out; false when any write failed.
    bool flushAll() {
        if (failed_ || buffer_.isEmpty()) return !failed_;
        if (truncateFirst_) {
            truncateFirst_ = false;
            failed_ = ::ftruncate(fd_, 0) != 0;
        }
        failed_ = failed_ || !files::writeAll(fd_, buffer_.constData(), buffer_.size());
        buffer_.clear();
        return !failed_;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (failed_) return -1;
        buffer_.append(data, size);
        if (buffer_.size() >= kPiece && !flushAll()) return -1;
        return size;
    }

private:
    int fd_;
    bool truncateFirst_;
    bool failed_ = false;
    QByteArray buffer_;
};

StagedPdf::StagedPdf(const QString& target) : StagedPdf(QFileInfo(followLinks(target))) {}

StagedPdf::StagedPdf(const QFileInfo& file) : folder_(file.absolutePath()), name_(file.fileName()) {
    if (folder_.isOpen() && !name_.isEmpty()) stage();
    sink_ = std::make_unique<Sink>(fd_, isReady() && staged_.isEmpty());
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
    fd_ = files::createHeld(folder, stagedPrefix(name_), exists ? 0600 : 0666, staged_);
    if (fd_ >= 0 && exists) ::fchmod(fd_, existing.st_mode & 07777);
    // A folder that takes no new file may still hold a file that can be written.
    if (fd_ < 0 && exists) fd_ = ::openat(folder, files::native(name_).constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
}

StagedPdf::~StagedPdf() {
    sink_.reset();
    if (!committed_ && !staged_.isEmpty()) files::removeIfPresent(folder_.descriptor(), staged_);
    if (fd_ >= 0) ::close(fd_);
}

bool StagedPdf::isReady() const { return fd_ >= 0; }

void StagedPdf::clearLeftovers() {
    if (folder_.isOpen()) files::removeAbandoned(folder_.descriptor(), isStagedName);
}

QIODevice& StagedPdf::device() { return *sink_; }

bool StagedPdf::commit() {
    if (!isReady() || committed_ || !sink_->flushAll() || ::fsync(fd_) != 0) return false;
    if (!staged_.isEmpty()) {
        if (!files::renameIn(folder_.descriptor(), staged_, name_)) return false;
        files::flushFolder(folder_.descriptor());
    }
    committed_ = true;
    return true;
}

}  // namespace platform
