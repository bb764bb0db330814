/*
 * Takes away a folder's write permission and keeps a record on disk by which a later process can
 * give it back. An object first releases what dead processes left, then lists its folder under a
 * held lock, and only then makes it read-only. The destructor releases the folder before it drops
 * the entry, so a process killed at any step between leaves the entry behind. An entry whose lock
 * can be taken has lost its owner.
 */
#include "ReadOnlyFolder.h"
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

namespace {

// The folder of the entries, this user's alone: another user's could name any folder to root.
int openList() {
    const QByteArray path =
        QFile::encodeName(QStringLiteral("%1/cobaltquill-read-only-folders-%2").arg(QDir::tempPath()).arg(::geteuid()));
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return -1;
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info {};
    // Checked on the open descriptor, so that the folder checked is the one used. Any bit for
    // group or others refuses it: 0750 & 077 leaves 050.
    if (fd >= 0 && ::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

bool markImmutable(const QByteArray& path, bool on) {
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool marked = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // Starts from the flags just read, so the folder's other flags stay as they were.
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    marked = marked && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return marked;
}

// The mark comes off first, since an immutable folder refuses a change of mode. The former mode is
// not kept: the folder comes back as 0755.
void release(const QByteArray& path) {
    if (::geteuid() == 0) markImmutable(path, false);
    ::chmod(path.constData(), 0755);
}

// The folder an entry names, written whole before the entry took its name.
QByteArray folderNamedBy(int entry) {
    QByteArray path(4096, '\0');
    const ssize_t size = ::pread(entry, path.data(), size_t(path.size()), 0);
    return size > 0 ? path.left(size) : QByteArray();
}

// Under a name of its own first, so that no one takes it for a killed test's before it is locked.
int addEntry(int list, const QByteArray& folder, QByteArray& name) {
    name = QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    const QByteArray unlisted = '.' + name;
    const int fd = ::openat(list, unlisted.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    // The lock belongs to the open file, not to its name, so it outlasts the renaming, and lasts
    // only while the returned descriptor stays open.
    if (::flock(fd, LOCK_EX) == 0 && ::write(fd, folder.constData(), size_t(folder.size())) == folder.size() &&
        ::renameat(list, unlisted.constData(), list, name.constData()) == 0)
        return fd;
    ::unlinkat(list, unlisted.constData(), 0);
    ::close(fd);
    return -1;
}

}  // namespace

void releaseFoldersKilledTestsLeft() {
    const int list = openList();
    if (list < 0) return;
    // A second descriptor, because closedir closes the one given to fdopendir, while `list` is
    // still needed to open and unlink entries.
    const int listed = ::openat(list, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    while (const dirent* found = entries ? ::readdir(entries) : nullptr) {
        // Passes over "." and "..", and over entries not yet locked and renamed.
        if (found->d_name[0] == '.') continue;
        const int entry = ::openat(list, found->d_name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (entry < 0) continue;
        // Held by a test that runs still.
        if (::flock(entry, LOCK_EX | LOCK_NB) == 0) {
            release(folderNamedBy(entry));
            ::unlinkat(list, found->d_name, 0);
        }
        ::close(entry);
    }
    if (entries) ::closedir(entries);
    else if (listed >= 0) ::close(listed);
    ::close(list);
}

ReadOnlyFolder::ReadOnlyFolder(const QString& path) : path_(QFile::encodeName(QDir(path).absolutePath())) {
    releaseFoldersKilledTestsLeft();
    if (const int list = openList(); list >= 0) {
        // On failure entry_ stays -1, and the folder is made read-only all the same, only
        // unlisted.
        entry_ = addEntry(list, path_, entryName_);
        ::close(list);
    }
    ::chmod(path_.constData(), 0555);
    holds_ = ::geteuid() != 0 || markImmutable(path_, true);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    release(path_);
    if (entry_ < 0) return;
    if (const int list = openList(); list >= 0) {
        ::unlinkat(list, entryName_.constData(), 0);
        ::close(list);
    }
    ::close(entry_);
}

}  // namespace testing_support
