#include "platform/files/PrivateFolder.h"
#include "platform/files/FileSteps.h"
#include "platform/files/UserNames.h"
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

constexpr mode_t kPrivate = 0700;

// The nearest folder of `path` that stands, `path` itself first, and what stands there.
QString nearestStanding(const QString& path, struct stat& info) {
    QString at = path;
    while (::stat(native(at).constData(), &info) != 0 && errno == ENOENT && QFileInfo(at).path() != at)
        at = QFileInfo(at).path();
    return at;
}

// Whether a folder of `owner` is another user's, in which no folder of this user's is made: root's
// hold everyone's (/home, /tmp).
bool isAnotherUsers(uid_t owner) { return owner != ::geteuid() && owner != 0; }

// The user's cache: this user's own where the one the environment names is another user's.
QString cacheFolder() {
    const QString named = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (named.isEmpty()) return named;
    struct stat info {};
    nearestStanding(named, info);
    if (!isAnotherUsers(info.st_uid)) return named;
    const std::optional<QString> home = homeFolderOf(::geteuid());
    return home ? *home + QStringLiteral("/.cache") : named;
}

// Makes the folder and any missing folder above it the user's alone, as the cache folder itself
// is to be made. Where a folder cannot be made, `failedIn` is the one it was to be made in.
bool makePrivatePath(const QString& path, QString& failedIn) {
    const QString above = QFileInfo(path).path();
    bool made = ::mkdir(native(path).constData(), kPrivate) == 0 || errno == EEXIST;
    if (!made && errno == ENOENT && above != path) {
        if (!makePrivatePath(above, failedIn)) return false;
        made = ::mkdir(native(path).constData(), kPrivate) == 0 || errno == EEXIST;
    }
    const int error = errno;
    if (!made) failedIn = above;
    errno = error;
    return made;
}

}  // namespace

PrivateFolder::PrivateFolder(const QString& name, Making making) {
    const QString cache = cacheFolder();
    if (cache.isEmpty()) {
        error_ = ENOENT;
        return;
    }
    path_ = cache + QLatin1Char('/') + name;
    struct stat standing {};
    // Where a folder on the way is none (a file), making it says which.
    if (::lstat(native(path_).constData(), &standing) != 0 && (errno == ENOENT || errno == ENOTDIR) &&
        making == Making::IfMissing)
        make();
    if (error_ == 0) open();
}

void PrivateFolder::make() {
    QString failedIn;
    if (makePrivatePath(path_, failedIn)) return;
    error_ = errno;
    // A folder no folder of this user's may be made in, as it is another user's.
    struct stat info {};
    const QString in = nearestStanding(path_, info);
    if ((error_ == EACCES || error_ == EPERM) && in != path_ && info.st_uid != ::geteuid())
        anotherUsers_ = AnotherUsers{in, info.st_uid};
    else failedIn_ = failedIn;
}

void PrivateFolder::open() {
    // Looked at first: a folder of another user's that this user may not even open says whose it is.
    struct stat info {};
    if (::lstat(native(path_).constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid != ::geteuid()) {
        error_ = EPERM;
        anotherUsers_ = AnotherUsers{path_, info.st_uid};
        return;
    }
    const int fd = ::open(native(path_).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    if (::fstat(fd, &info) != 0) error_ = errno;
    else if (info.st_uid != ::geteuid()) anotherUsers_ = AnotherUsers{path_, info.st_uid};
    if (error_ == 0 && (anotherUsers_ || ((info.st_mode & 077) != 0 && ::fchmod(fd, kPrivate) != 0))) error_ = EPERM;
    if (error_ == 0) fd_ = fd;
    else ::close(fd);
}

PrivateFolder::~PrivateFolder() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform::files
