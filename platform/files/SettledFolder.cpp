/*
 * Holds one descriptor of a folder from construction to destruction, and does its locking and
 * comparing through that, not through the path. settle() comes before any work on the files: it
 * takes the exclusive lock, then has settleSwap deal with the names. The lock belongs to the open
 * descriptor, which the destructor closes.
 */
#include "platform/files/SettledFolder.h"
#include "platform/files/FileSwap.h"
#include "platform/files/FollowedLinks.h"
#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

SettledFolder::SettledFolder(QString path, Links links) : path_(std::move(path)) {
    fd_ = links == Links::Refused ? files::openFolderWithoutLinks(path_)
                                  : ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) error_ = errno;
}

SettledFolder::~SettledFolder() {
    if (fd_ >= 0) ::close(fd_);
}

bool SettledFolder::isSameFolder(const SettledFolder& other) const {
    struct stat mine {};
    struct stat theirs {};
    // Inode numbers are unique only within one device, so both have to match.
    return isOpen() && other.isOpen() && ::fstat(fd_, &mine) == 0 && ::fstat(other.fd_, &theirs) == 0 &&
           mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}

bool SettledFolder::settle(const QStringList& names) {
    if (!isOpen()) return false;
    // Where the file system keeps no locks (some network folders), the work goes on without.
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
    // Called after the lock, so that a change another process still has under way is not taken for
    // one cut short.
    return files::settleSwap(fd_, names);
}

QString SettledFolder::filePath(const QString& name) const { return QDir(path_).filePath(name); }

}  // namespace platform
