#include "platform/files/NamedOnce.h"
#include "platform/files/FileSteps.h"
#include "platform/files/RegularFile.h"
#include <fcntl.h>
#include <sys/stat.h>

namespace platform::files {

namespace {

const QString kList = QStringLiteral(".named-once");
// A line a name, each at most the longest a folder takes, in hexadecimal.
constexpr qsizetype kListLimit = 1 << 20;

// "<inode> <the name in hexadecimal>": a name may hold a line break.
QByteArray lineOf(int folder, const QString& entry) {
    struct stat info {};
    if (::fstatat(folder, native(entry).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) return {};
    return QByteArray::number(quint64(info.st_ino)) + ' ' + native(entry).toHex() + '\n';
}

}  // namespace

QStringList notNamedBefore(int folder, const QStringList& entries) {
    const RegularFile list(folder, kList);
    QByteArray before;
    if (list.state() == RegularFile::State::Opened && !list.readAll(before, kListLimit)) before.clear();
    QStringList unnamed;
    for (const QString& entry : entries) {
        const QByteArray line = lineOf(folder, entry);
        if (!line.isEmpty() && !before.startsWith(line) && !before.contains('\n' + line)) unnamed << entry;
    }
    return unnamed;
}

void namedNow(int folder, const QStringList& entries) {
    QByteArray now;
    for (const QString& entry : entries) now += lineOf(folder, entry);
    // A list that never got into place.
    for (const QString& entry : entryNames(folder))
        if (hasSuffixAfter(entry, kList + QStringLiteral(".partial-"))) removeIfPresent(folder, entry);
    const RegularFile list(folder, kList);
    QByteArray before;
    if (list.state() == RegularFile::State::Opened && !list.readAll(before, kListLimit)) before.clear();
    const auto write = [&](int fd) { return writeAll(fd, now.constData(), now.size()); };
    if (now.isEmpty()) removeIfPresent(folder, kList);
    else if (now != before && writeWhole(folder, kList, write)) flushFolder(folder);
}

}  // namespace platform::files
