/*
 * Gives a printout bound for a queue a temporary file without a name. The constructor makes the
 * folder, checks that it is private, clears old spool files, creates a new file, unlinks it at
 * once and hands its descriptor to a BatchedSink. Pages go in through device(); openToRead() then
 * flushes the sink, rewinds that same descriptor and lends it to a QFile. A failure is told from
 * refusal_ when no file was opened, else from the sink's error.
 */
#include "platform/printjob/pdf/QueueSpool.h"
#include "platform/printjob/pdf/BatchedSink.h"
#include "platform/printjob/pdf/WriteFailure.h"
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
    // The length must be 9 + 6 + 4 = 19, so "printout-a1B2c3.pdf" passes and a name with a seventh
    // letter does not.
    if (name.size() != kPrefix.size() + kRandomLength + kSuffix.size() || !name.startsWith(kPrefix) ||
        !name.endsWith(kSuffix))
        return false;
    for (const QChar c : name.mid(kPrefix.size(), kRandomLength))
        if (c.unicode() > 0x7f || !c.isLetterOrNumber()) return false;
    return true;
}

// Ours alone: a folder, not a link, of this user's, which no one else may enter; false with errno
// telling why.
bool isPrivateFolder(const QByteArray& folder) {
    struct stat info {};
    if (::lstat(folder.constData(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    if (info.st_uid != ::geteuid()) {
        errno = EPERM;
        return false;
    }
    // A folder of mode 0755 gives 055 here and is narrowed to 0700; when chmod fails, its errno is
    // what the caller reports.
    return (info.st_mode & 077) == 0 || ::chmod(folder.constData(), 0700) == 0;
}

void sweep(const QString& folder) {
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks))
        if (isSpoolName(name)) ::unlink(QFile::encodeName(folder + QLatin1Char('/') + name).constData());
}

}  // namespace

QueueSpool::QueueSpool() : folder_(spoolFolder()) {
    const QByteArray native = QFile::encodeName(folder_);
    // Makes the parents only: the last folder is left to mkdir, which gives it 0700 from the
    // start.
    QDir().mkpath(QFileInfo(folder_).path());
    if ((::mkdir(native.constData(), 0700) == 0 || errno == EEXIST) && isPrivateFolder(native)) {
        sweep(folder_);
        QByteArray path =
            QFile::encodeName(folder_ + QLatin1Char('/') + kPrefix + QString(kRandomLength, u'X') + kSuffix);
        fd_ = ::mkostemps(path.data(), int(kSuffix.size()), O_CLOEXEC);
        if (fd_ >= 0) ::unlink(path.constData());
        else refusal_ = newFileRefusalReason(errno, folder_);
    } else {
        refusal_ = folderFailureReason(errno, folder_);
    }
    // Made even when fd_ is -1, as device() and writeFailed() dereference it without a check.
    sink_ = std::make_unique<BatchedSink>(fd_);
}

QueueSpool::~QueueSpool() {
    sink_.reset();
    if (fd_ >= 0) ::close(fd_);
}

QIODevice& QueueSpool::device() { return *sink_; }

// The document borrows fd_, which the destructor closes, so it must not be read after this object
// is gone.
bool QueueSpool::openToRead(QFile& document) {
    return isOpen() && sink_->flushAll() && ::lseek(fd_, 0, SEEK_SET) == 0 &&
           document.open(fd_, QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
}

bool QueueSpool::writeFailed() const { return sink_->failure() != 0; }

QString QueueSpool::writeFailure() const {
    if (!isOpen()) return refusal_;
    return writeFailed() ? writeFailureReason(sink_->failure(), folder_) : QString();
}

void sweepQueueSpool() {
    const QString folder = spoolFolder();
    if (isPrivateFolder(QFile::encodeName(folder))) sweep(folder);
}

}  // namespace platform
