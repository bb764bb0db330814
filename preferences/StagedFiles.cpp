#include "StagedFiles.h"
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace preferences {

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

QString randomSuffix() { return QString::number(QRandomGenerator::global()->generate64(), 36); }

constexpr int kNameAttempts = 16;

// A new, empty file of the owner's only under `prefix` and a random suffix; -1 on failure.
int createUnique(const QString& prefix, QString& created) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString path = prefix + randomSuffix();
        const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            created = path;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

bool writeAll(int fd, const char* data, ssize_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= written;
    }
    return true;
}

bool copyInto(const QString& source, int out) {
    const int in = ::open(native(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    struct stat info {};
    bool ok = ::fstat(in, &info) == 0 && S_ISREG(info.st_mode);
    std::array<char, 1 << 16> buffer{};
    while (ok) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        ok = writeAll(out, buffer.data(), got);
    }
    ::close(in);
    return ok && ::fsync(out) == 0;
}

bool exists(const QString& path) {
    struct stat info {};
    return ::lstat(native(path).constData(), &info) == 0;
}

// Keeps the file at `path` under a new name until the swap is over: a second link, so that
// `path` itself never goes missing, or, where the folder has no links (a FAT stick), the file
// itself moved aside. Empty on failure.
QString keepAside(const QString& path) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString kept = path + QStringLiteral(".previous-") + randomSuffix();
        if (::link(native(path).constData(), native(kept).constData()) == 0) return kept;
        if (errno == EEXIST || exists(kept)) continue;
        return ::rename(native(path).constData(), native(kept).constData()) == 0 ? kept : QString();
    }
    return {};
}

bool removeIfPresent(const QString& path) { return ::unlink(native(path).constData()) == 0 || errno == ENOENT; }

// What `path` held before, back in place; nothing there when it held nothing.
void putBack(const QString& path, const QString& kept) {
    if (kept.isEmpty())
        removeIfPresent(path);
    else
        ::rename(native(kept).constData(), native(path).constData());
}

// Makes the renames durable. Some folders (a FAT stick) cannot be flushed; their files are.
void flushFolder(const QString& folder) {
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

StagedFiles::StagedFiles(QString folder) : folder_(std::move(folder)) {}

StagedFiles::~StagedFiles() {
    for (const Entry& entry : entries_)
        if (!entry.staged.isEmpty()) removeIfPresent(entry.staged);
}

QString StagedFiles::pathOf(const QString& name) const { return QDir(folder_).filePath(name); }

bool StagedFiles::stage(const QString& source, const QString& name) {
    QString staged;
    const int out = createUnique(pathOf(name) + QStringLiteral(".partial-"), staged);
    if (out < 0) return false;
    const bool copied = copyInto(source, out);
    if (::close(out) != 0 || !copied) {
        removeIfPresent(staged);
        return false;
    }
    entries_.push_back({name, staged});
    return true;
}

void StagedFiles::stageRemoval(const QString& name) { entries_.push_back({name, QString()}); }

bool StagedFiles::commit() {
    struct Swapped {
        QString path;
        QString kept;
    };
    std::vector<Swapped> swapped;
    const auto undo = [&swapped] {
        for (auto it = swapped.rbegin(); it != swapped.rend(); ++it) putBack(it->path, it->kept);
    };
    for (Entry& entry : entries_) {
        const QString path = pathOf(entry.name);
        struct stat info {};
        QString kept;
        if (::lstat(native(path).constData(), &info) == 0) {
            // A folder standing under the name is nothing this program wrote: leave it alone.
            if (S_ISDIR(info.st_mode) || (kept = keepAside(path)).isEmpty()) {
                undo();
                return false;
            }
        } else if (errno != ENOENT) {
            undo();
            return false;
        }
        const bool placed = entry.staged.isEmpty()
                                ? removeIfPresent(path)
                                : ::rename(native(entry.staged).constData(), native(path).constData()) == 0;
        if (!placed) {
            putBack(path, kept);
            undo();
            return false;
        }
        entry.staged.clear();
        swapped.push_back({path, kept});
    }
    flushFolder(folder_);
    for (const Swapped& done : swapped)
        if (!done.kept.isEmpty()) removeIfPresent(done.kept);
    flushFolder(folder_);
    entries_.clear();
    return true;
}

}  // namespace preferences
