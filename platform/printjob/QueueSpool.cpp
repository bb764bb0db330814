/*
 * Holds a printout bound for a queue in a file without a name, in a folder only the user may
 * enter. The constructor makes the folder, clears leftovers, creates the file and unlinks it at
 * once, so that from then on only the descriptor leads to it. Pages are written through the sink,
 * then openToRead() hands the same descriptor to a reader.
 */
#include "platform/printjob/QueueSpool.h"
#include "platform/printjob/BatchedSink.h"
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
    // The sizes are 9 + 6 + 4, so only names of 19 characters pass, such as "printout-aB3x9Z.pdf".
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
    // Mode 0755 leaves 055 under the mask, so the folder is narrowed to 0700; if that fails it is
    // not used.
    return (info.st_mode & 077) == 0 || ::chmod(folder.constData(), 0700) == 0;
}

void sweep(const QString& folder) {
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks))
        if (isSpoolName(name)) ::unlink(QFile::encodeName(folder + QLatin1Char('/') + name).constData());
}

}  // namespace

QueueSpool::QueueSpool() {
    const QString folder = spoolFolder();
    const QByteArray native = QFile::encodeName(folder);
    QDir().mkpath(QFileInfo(folder).path());
    // An existing folder is accepted only after the same check as a new one, before anything in it
    // is removed.
    if ((::mkdir(native.constData(), 0700) == 0 || errno == EEXIST) && isPrivateFolder(native)) {
        sweep(folder);
        QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + kPrefix + QString(kRandomLength, u'X') + kSuffix);
        fd_ = ::mkostemps(path.data(), int(kSuffix.size()), O_CLOEXEC);
        // The data lives as long as the descriptor, so the system frees it even after a crash.
        if (fd_ >= 0) ::unlink(path.constData());
    }
    // Made even when fd_ is -1, because device() and the failure queries dereference it.
    sink_ = std::make_unique<BatchedSink>(fd_);
}

QueueSpool::~QueueSpool() {
    sink_.reset();
    if (fd_ >= 0) ::close(fd_);
}

QIODevice& QueueSpool::device() { return *sink_; }

bool QueueSpool::openToRead(QFile& document) {
    // The flush comes before the seek, since both use the descriptor's one offset. The reader
    // leaves the handle open for the destructor to close.
    return isOpen() && sink_->flushAll() && ::lseek(fd_, 0, SEEK_SET) == 0 &&
           document.open(fd_, QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
}

bool QueueSpool::writeFailed() const { return sink_->failure() != 0; }

QString QueueSpool::writeFailure() const {
    const int failure = sink_->failure();
    return failure == ENOSPC || failure == EDQUOT ? QStringLiteral("the disk is full.") : QString();
}

void sweepQueueSpool() {
    const QString folder = spoolFolder();
    if (isPrivateFolder(QFile::encodeName(folder))) sweep(folder);
}

}  // namespace platform
