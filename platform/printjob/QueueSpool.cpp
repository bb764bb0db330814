#include "platform/printjob/QueueSpool.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The writer's small writes reach the file in pieces of this size.
constexpr qsizetype kPiece = 64 * 1024;

const QString kPrefix = QStringLiteral("printout-");
const QString kSuffix = QStringLiteral(".pdf");
// As mkostemps fills them in.
constexpr qsizetype kRandomLength = 6;

QString spoolFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/cobaltquill-printouts");
}

// "printout-" then six letters or digits, then ".pdf": exactly what a spool file is named.
bool isSpoolName(const QString& name) {
    if (name.size() != kPrefix.size() + kRandomLength + kSuffix.size() || !name.startsWith(kPrefix) ||
        !name.endsWith(kSuffix))
        return false;
    for (const QChar c : name.mid(kPrefix.size(), kRandomLength))
        if (c.unicode() > 0x7f || !c.isLetterOrNumber()) return false;
    return true;
}

// Ours alone: a folder, not a link, of this user's, which no one else may enter.
bool isPrivateFolder(const QByteArray& folder) {
    struct stat info {};
    if (::lstat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return false;
    return (info.st_mode & 077) == 0 || ::chmod(folder.constData(), 0700) == 0;
}

void sweep(const QString& folder) {
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks))
        if (isSpoolName(name)) ::unlink(QFile::encodeName(folder + QLatin1Char('/') + name).constData());
}

bool writeAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= written;
    }
    return true;
}

}  // namespace

// Collects the writer's bytes and writes them in pieces. After a failed write it writes nothing
// more, and remembers why.
class QueueSpool::Sink : public QIODevice {
public:
    explicit Sink(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    bool flushAll() {
        if (failure_ == 0 && !buffer_.isEmpty() && !writeAll(fd_, buffer_.constData(), buffer_.size()))
            failure_ = errno ? errno : EIO;
        buffer_.clear();
        return failure_ == 0;
    }
    int failure() const { return failure_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (failure_ != 0) return -1;
        buffer_.append(data, size);
        if (buffer_.size() >= kPiece && !flushAll()) return -1;
        return size;
    }

private:
    int fd_;
    int failure_ = 0;
    QByteArray buffer_;
};

QueueSpool::QueueSpool() {
    const QString folder = spoolFolder();
    const QByteArray native = QFile::encodeName(folder);
    QDir().mkpath(QFileInfo(folder).path());
    if ((::mkdir(native.constData(), 0700) == 0 || errno == EEXIST) && isPrivateFolder(native)) {
        sweep(folder);
        QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + kPrefix + QString(kRandomLength, u'X') + kSuffix);
        fd_ = ::mkostemps(path.data(), int(kSuffix.size()), O_CLOEXEC);
        if (fd_ >= 0) ::unlink(path.constData());
    }
    sink_ = std::make_unique<Sink>(fd_);
}

QueueSpool::~QueueSpool() {
    sink_.reset();
    if (fd_ >= 0) ::close(fd_);
}

QIODevice& QueueSpool::device() { return *sink_; }

bool QueueSpool::openToRead(QFile& document) {
    return isOpen() && sink_->flushAll() && ::lseek(fd_, 0, SEEK_SET) == 0 &&
           document.open(fd_, QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
}

QString QueueSpool::writeFailure() const {
    const int failure = sink_->failure();
    return failure == ENOSPC || failure == EDQUOT ? QStringLiteral("the disk is full.") : QString();
}

void sweepQueueSpool() {
    const QString folder = spoolFolder();
    if (isPrivateFolder(QFile::encodeName(folder))) sweep(folder);
}

}  // namespace platform
