#include "platform/files/PrivateFolder.h"
#include "platform/files/FileSteps.h"
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

constexpr mode_t kPrivate = 0700;

// Makes the folder and any missing folder above it the user's alone, as the cache folder itself
// is to be made.
bool makePrivatePath(const QString& path) {
    if (::mkdir(native(path).constData(), kPrivate) == 0 || errno == EEXIST) return true;
    const QString above = QFileInfo(path).path();
    if (errno != ENOENT || above == path) return false;
    return makePrivatePath(above) && (::mkdir(native(path).constData(), kPrivate) == 0 || errno == EEXIST);
}

}  // namespace

PrivateFolder::PrivateFolder(const QString& name, Making making) {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty()) {
        error_ = ENOENT;
        return;
    }
    path_ = cache + QLatin1Char('/') + name;
    if (making == Making::IfMissing && !makePrivatePath(path_)) {
        error_ = errno;
        return;
    }
    const int fd = ::open(native(path_).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    struct stat info {};
    const bool ours = ::fstat(fd, &info) == 0 && info.st_uid == ::geteuid();
    if (!ours || ((info.st_mode & 077) != 0 && ::fchmod(fd, kPrivate) != 0)) {
        error_ = EPERM;
        ::close(fd);
        return;
    }
    fd_ = fd;
}

PrivateFolder::~PrivateFolder() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform::files
