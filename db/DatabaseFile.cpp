#include "db/DatabaseFile.h"
#include "db/DatabaseLog.h"
#include <fcntl.h>
#include <unistd.h>

namespace db {

DatabaseFile::DatabaseFile(const QByteArray& path) {
    fd_ = ::open(path.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0 || ::fstat(fd_, &opened_) != 0) {
        error_ = QStringLiteral("cannot open the database file: ") + systemError();
    } else if (S_ISLNK(opened_.st_mode)) {
        error_ = QStringLiteral("the database file is a symbolic link");
    } else if (!S_ISREG(opened_.st_mode)) {
        error_ = QStringLiteral("the database file is not a regular file");
    } else if ((opened_.st_mode & 077) != 0 &&
               ::chmod(("/proc/self/fd/" + QByteArray::number(fd_)).constData(), opened_.st_mode & 0700) != 0) {
        // Only the others' rights go: a file its owner made read-only stays so, and is refused.
        // The data stays usable; the mode is worth a trace.
        qCWarning(lcDatabase).noquote() << "cannot make the database file owner-only:" << systemError();
    }
}

DatabaseFile::~DatabaseFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool DatabaseFile::stillNamedBy(const QByteArray& path) const {
    struct stat named {};
    return ::lstat(path.constData(), &named) == 0 && S_ISREG(named.st_mode) && named.st_dev == opened_.st_dev &&
           named.st_ino == opened_.st_ino;
}

}  // namespace db
