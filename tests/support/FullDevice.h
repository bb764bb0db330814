#pragma once
// A disk that fills up at a moment the test chooses, for any user: the files this process holds
// open under a path are given /dev/full in their place, under the same descriptors, so that every
// later write to them fails with ENOSPC as on a full disk. What was written before stays in the
// file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

// The path the file open as `fd` has now: a file made with no name (O_TMPFILE) and named since is
// open at "<folder>/#<inode> (deleted)", and found in its folder by its inode.
inline QString pathNow(int fd, const QString& open) {
    const QString folder = QFileInfo(open).path();
    struct stat file {};
    if (!QFileInfo(open).fileName().startsWith('#') || !open.endsWith(QStringLiteral(" (deleted)")) ||
        ::fstat(fd, &file) != 0)
        return open;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        struct stat named {};
        if (::lstat(QFile::encodeName(folder + '/' + name).constData(), &named) == 0 && named.st_ino == file.st_ino &&
            named.st_dev == file.st_dev)
            return folder + '/' + name;
    }
    return open;
}

// The number of open files whose path begins with `prefix` that were swapped.
inline int fillUpFilesUnder(const QString& prefix) {
    int swapped = 0;
    const QString descriptors = QStringLiteral("/proc/self/fd");
    for (const QString& entry : QDir(descriptors).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[PATH_MAX] = {};
        const ssize_t length =
            ::readlink(QFile::encodeName(descriptors + '/' + entry).constData(), target, sizeof target - 1);
        if (length <= 0 || !pathNow(entry.toInt(), QFile::decodeName(QByteArray(target, int(length)))).startsWith(prefix))
            continue;
        const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (full < 0) return swapped;
        if (::dup3(full, entry.toInt(), O_CLOEXEC) >= 0) ++swapped;
        ::close(full);
    }
    return swapped;
}

}  // namespace testing_support
