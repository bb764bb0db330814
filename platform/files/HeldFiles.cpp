/*
 * Makes files that are locked from the start, and clears those whose lock has gone with their
 * writer. Making and locking are two steps, so a clearing can come between them; both sides
 * therefore lock first and then check that the name still leads to the locked file. A lock is
 * never waited for: one already held means the file is in use.
 */
#include "platform/files/HeldFiles.h"
#include "platform/files/FileSteps.h"
#include "platform/files/HeldNames.h"
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

constexpr int kAttempts = 16;

bool lockWithoutWaiting(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

// Whether `name` still names the file open as `fd`: a clearing may have removed it between
// its making and its locking.
bool stillNamed(int folder, const QString& name, int fd) {
    struct stat named {};
    struct stat open {};
    return ::fstatat(folder, native(name).constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

}  // namespace

int createAndHold(int folder, const QString& held, int mode) {
    const int fd = createNew(folder, held, mode);
    // A failed open returns here with its own errno. Losing the file to a clearing is reported
    // below as EEXIST, so that createUnderNewHeldName tries another name.
    if (fd < 0 || (lockWithoutWaiting(fd) && stillNamed(folder, held, fd))) return fd;
    ::close(fd);
    errno = EEXIST;
    return -1;
}

int createUnnamedHeld(int folder, int mode) {
    // Without O_EXCL, which would forbid nameUnnamed from linking the file in later.
    const int fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode_t(mode));
    if (fd < 0 || lockWithoutWaiting(fd)) return fd;
    ::close(fd);
    return -1;
}

bool nameUnnamed(int fd, int folder, const QString& held) {
    // Through the process's own view of its descriptors: naming the descriptor itself asks for a
    // privilege.
    const QByteArray open = "/proc/self/fd/" + QByteArray::number(fd);
    return ::linkat(AT_FDCWD, open.constData(), folder, native(held).constData(), AT_SYMLINK_FOLLOW) == 0;
}

int createUnderNewHeldName(int folder, const QString& name, const QString& marker, int mode, QString& created) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString candidate = heldName(folder, name, marker);
        const int fd = createAndHold(folder, candidate, mode);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd >= 0) created = candidate;
        return fd;
    }
    return -1;
}

int takeAbandoned(int folder, const QString& name) {
    // O_NONBLOCK keeps a FIFO under this name from stalling the open; the type is checked only
    // afterwards.
    const int fd = ::openat(folder, native(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && mayBeOwn(info.st_uid) && lockWithoutWaiting(fd) &&
        stillNamed(folder, name, fd))
        return fd;
    ::close(fd);
    return -1;
}

void removeAbandoned(int folder, const QString& marker, const QStringList& spared) {
    for (const QString& name : entryNames(folder)) {
        if (!isHeldName(name, marker) || spared.contains(name)) continue;
        // The descriptor, and with it the lock, is kept until the name is removed.
        const int fd = takeAbandoned(folder, name);
        if (fd < 0) continue;
        ::unlinkat(folder, native(name).constData(), 0);
        ::close(fd);
    }
}

}  // namespace platform::files
