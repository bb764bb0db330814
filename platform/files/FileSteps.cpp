/*
 * Turns names into bytes and makes one system call, or a few, on them relative to an open folder.
 * Failures come back as a bool, -1 or an empty value, and the code here reads errno straight after
 * the call to tell one failure from another. writeWhole builds on the rest: createUnique draws a
 * suffix and has createNew make the file, which is filled, flushed and closed before renameIn puts
 * it in place.
 */
#include "platform/files/FileSteps.h"
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

constexpr int kNameAttempts = 16;
// Where the folder does not tell.
constexpr long kUsualNameMax = 255;

// Base 36 gives at most 13 characters for 64 bits, only digits and small letters, the very set
// hasSuffixAfter accepts.
QString randomSuffix() { return QString::number(QRandomGenerator::global()->generate64(), 36); }

bool lstatIn(int folder, const QString& name, struct stat& info) {
    return ::fstatat(folder, native(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace

QByteArray native(const QString& name) { return QFile::encodeName(name); }

bool exists(int folder, const QString& name) {
    struct stat info {};
    return lstatIn(folder, name, info);
}

bool isDirectory(int folder, const QString& name) {
    struct stat info {};
    return lstatIn(folder, name, info) && S_ISDIR(info.st_mode);
}

bool removeIfPresent(int folder, const QString& name) {
    return ::unlinkat(folder, native(name).constData(), 0) == 0 || errno == ENOENT;
}

bool renameIn(int folder, const QString& from, const QString& to) {
    return ::renameat(folder, native(from).constData(), folder, native(to).constData()) == 0;
}

bool flushFolder(int folder) { return ::fsync(folder) == 0 || errno == EINVAL; }

bool writeWhole(int folder, const QString& name, const std::function<bool(int fd)>& fill) {
    QString unplaced;
    const int fd = createUnique(folder, name + QStringLiteral(".partial-"), unplaced);
    if (fd < 0) return false;
    const bool written = fill(fd) && ::fsync(fd) == 0;
    // The close comes first so that it runs whatever happened before, and the rename last so that
    // only a file filled, flushed and closed without error takes the name.
    if (::close(fd) != 0 || !written || !renameIn(folder, unplaced, name)) {
        removeIfPresent(folder, unplaced);
        return false;
    }
    return true;
}

QString unusedName(int folder, const QString& prefix) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString name = prefix + randomSuffix();
        // exists() is false for any failed look; only ENOENT shows the name is free. Nothing is
        // reserved: another process may still take it.
        if (!exists(folder, name) && errno == ENOENT) return name;
    }
    return {};
}

int createNew(int folder, const QString& name, int mode) {
    return ::openat(folder, native(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode_t(mode));
}

int createUnique(int folder, const QString& prefix, QString& created, int mode) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString name = prefix + randomSuffix();
        const int fd = createNew(folder, name, mode);
        if (fd >= 0) {
            created = name;
            return fd;
        }
        // Only a name already taken is worth another suffix; other failures end the loop with
        // errno kept.
        if (errno != EEXIST) return -1;
    }
    return -1;
}

bool takeOwner(int fd, uid_t owner, gid_t group) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return false;
    // Only what differs is changed: a disk that keeps no owners (FAT) gives every file the same.
    const uid_t newOwner = info.st_uid == owner ? uid_t(-1) : owner;
    // An id of -1 tells fchown to leave that one alone: for a file of 1000:1000 asked to be
    // 1000:27, the call passes -1 and 27.
    const gid_t newGroup = info.st_gid == group ? gid_t(-1) : group;
    return (newOwner == uid_t(-1) && newGroup == gid_t(-1)) || ::fchown(fd, newOwner, newGroup) == 0;
}

bool mayBeOwn(uid_t owner) { return owner == ::geteuid() || ::geteuid() == 0; }

bool isOwnRegularFile(int folder, const QString& name) {
    struct stat info {};
    return lstatIn(folder, name, info) && S_ISREG(info.st_mode) && mayBeOwn(info.st_uid);
}

long longestName(int folder) {
    const long max = ::fpathconf(folder, _PC_NAME_MAX);
    return max > 0 ? max : kUsualNameMax;
}

bool hasSuffixAfter(const QString& name, const QString& prefix) {
    // After the prefix "a.partial-", "a.partial-x9" passes, while the bare prefix and
    // "a.partial-x9-wal" do not.
    if (!name.startsWith(prefix) || name.size() == prefix.size()) return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !(c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            return false;
    }
    return true;
}

QStringList entryNames(int folder) {
    QStringList names;
    // A descriptor of its own, as closedir() closes it and reading moves its position; the
    // caller's `folder` keeps both.
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return names;
    DIR* listing = ::fdopendir(fd);
    if (!listing) {
        ::close(fd);
        return names;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QLatin1String(".") && name != QLatin1String("..")) names << name;
    }
    ::closedir(listing);
    return names;
}

bool writeAll(int fd, const char* data, qsizetype size) {
    // A write may take only part: of 10 bytes with 4 written, the next round offers the remaining
    // 6.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= written;
    }
    return true;
}

}  // namespace platform::files
