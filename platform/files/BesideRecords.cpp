#include "platform/files/BesideRecords.h"
#include "platform/files/FileIdentity.h"
#include "platform/files/FileSteps.h"
#include "platform/files/HeldFiles.h"
#include "platform/files/HeldNames.h"
#include "platform/files/SettledFolder.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <cerrno>
#include <optional>
#include <unistd.h>

namespace platform::files {

namespace {

const QString kBesideMarker = QStringLiteral(".beside-");
const QByteArray kBesideFirstLine = "beside\n";
const QByteArray kBesideNone = "-";
constexpr int kBesideAttempts = 16;
// The first line, three numbers, a path and its end.
constexpr qsizetype kBesideTextLimit = 8192;

struct Named {
    QString path;
    FileIdentity file;
};

QByteArray besideText(const Named& named) {
    const std::optional<FileBirth>& birth = named.file.birth;
    const QByteArray born = birth ? QByteArray::number(birth->seconds) + '.' + QByteArray::number(birth->nanoseconds)
                                  : kBesideNone;
    return kBesideFirstLine + QByteArray::number(quint64(named.file.device)) + '\n' +
           QByteArray::number(quint64(named.file.inode)) + '\n' + born + '\n' + native(named.path) + '\0';
}

std::optional<FileBirth> birthOf(const QByteArray& text, bool& read) {
    read = text == kBesideNone;
    if (read) return std::nullopt;
    const QList<QByteArray> parts = text.split('.');
    bool seconds = false;
    bool nanoseconds = false;
    if (parts.size() != 2) return std::nullopt;
    const FileBirth birth{parts[0].toLongLong(&seconds), parts[1].toUInt(&nanoseconds)};
    read = seconds && nanoseconds;
    return birth;
}

// What a record names: its first line, the file's device, inode and birth time a line each, then
// its path, which may hold any byte but the null, then a null, and nothing else. Nothing where it
// is cut short or none of this program's, or where its path is not the plain absolute path the
// program writes, with no "." or ".." in it.
std::optional<Named> namedFile(int fd) {
    QByteArray text(kBesideTextLimit + 1, '\0');
    const ssize_t got = ::pread(fd, text.data(), size_t(text.size()), 0);
    if (got <= 0 || got > kBesideTextLimit) return std::nullopt;
    text.truncate(got);
    if (!text.startsWith(kBesideFirstLine) || !text.endsWith('\0') || text.count('\0') != 1) return std::nullopt;
    const QList<QByteArray> lines = text.mid(kBesideFirstLine.size()).chopped(1).split('\n');
    if (lines.size() < 4) return std::nullopt;
    Named named;
    bool device = false;
    bool inode = false;
    bool born = false;
    named.file.device = dev_t(lines[0].toULongLong(&device));
    named.file.inode = ino_t(lines[1].toULongLong(&inode));
    named.file.birth = birthOf(lines[2], born);
    named.path = QFile::decodeName(lines.mid(3).join('\n'));
    const bool plain = named.path.startsWith(QLatin1Char('/')) && QDir::cleanPath(named.path) == named.path;
    return device && inode && born && plain ? std::optional<Named>(named) : std::nullopt;
}

// The file a record names, where it is still there under a held name with `marker`, held by no one,
// and the very file the record names; false where its folder stands but could not be looked into,
// so that the record waits for a later start.
bool removeLeftFile(const Named& named, const QString& marker) {
    const QFileInfo file(named.path);
    if (!isHeldName(file.fileName(), marker)) return true;
    const SettledFolder folder(file.path(), SettledFolder::Links::Refused);
    if (!folder.isOpen()) return folder.error() == ENOENT || folder.error() == ENOTDIR;
    // Anything else standing there is none of this record's.
    const int fd = takeAbandoned(folder.descriptor(), file.fileName());
    if (fd < 0) return true;
    const std::optional<FileIdentity> standing = identityOf(fd);
    bool removed = true;
    if (standing && isSameFile(*standing, named.file) != false)
        removed = ::unlinkat(folder.descriptor(), native(file.fileName()).constData(), 0) == 0 &&
                  flushFolder(folder.descriptor());
    ::close(fd);
    return removed;
}

}  // namespace

BesideRecord::BesideRecord(int records) : records_(records) {}

BesideRecord::~BesideRecord() {
    if (fd_ >= 0) ::close(fd_);
}

// Made and held, then written whole and put on disk, its folder too: naming `path` and the file
// open as `file`.
bool BesideRecord::make(const QString& name, const QString& path, int file) {
    const std::optional<FileIdentity> identity = identityOf(file);
    if (!identity) return false;
    fd_ = files::createUnderNewHeldName(records_, name, kBesideMarker, 0600, name_);
    const QByteArray text = besideText({path, *identity});
    return fd_ >= 0 && writeAll(fd_, text.constData(), text.size()) && ::fsync(fd_) == 0 && flushFolder(records_);
}

int BesideRecord::createRecorded(const SettledFolder& folder, const QString& name, const QString& marker, int mode,
                             QString& created) {
    int fd = createUnnamedHeld(folder.descriptor(), mode);
    // A file system that makes no file without a name: the file is made under its name first, and
    // what a kill leaves before the record names it goes at the next printout into its folder.
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        return createNamedThenRecorded(folder, name, marker, mode, created);
    for (int attempt = 0; fd >= 0 && attempt < kBesideAttempts; ++attempt) {
        const QString candidate = heldName(folder.descriptor(), name, marker);
        if (!make(name, folder.filePath(candidate), fd)) {
            recordFailed_ = true;
            break;
        }
        // Named only once the record names it: a kill before goes with the file.
        if (nameUnnamed(fd, folder.descriptor(), candidate)) {
            created = candidate;
            return fd;
        }
        if (errno != EEXIST) break;
        // Another name is tried, with a record of its own.
        remove();
    }
    remove();
    if (fd >= 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return -1;
}

int BesideRecord::createNamedThenRecorded(const SettledFolder& folder, const QString& name, const QString& marker,
                                          int mode, QString& created) {
    const int fd = files::createUnderNewHeldName(folder.descriptor(), name, marker, mode, created);
    if (fd < 0 || make(name, folder.filePath(created), fd)) return fd;
    recordFailed_ = true;
    const int error = errno;
    remove();
    removeIfPresent(folder.descriptor(), created);
    ::close(fd);
    errno = error;
    return -1;
}

void BesideRecord::remove() {
    if (fd_ < 0) return;
    const int error = errno;
    removeIfPresent(records_, name_);
    ::close(fd_);
    fd_ = -1;
    errno = error;
}

QStringList clearBesideRecords(int records, const QString& marker) {
    QStringList strangers;
    for (const QString& entry : entryNames(records)) {
        if (!isHeldName(entry, kBesideMarker)) continue;
        if (!isOwnRegularFile(records, entry)) {
            strangers << entry;
            continue;
        }
        const int fd = takeAbandoned(records, entry);
        if (fd < 0) continue;
        const std::optional<Named> named = namedFile(fd);
        if (!named || removeLeftFile(*named, marker)) ::unlinkat(records, native(entry).constData(), 0);
        ::close(fd);
    }
    return strangers;
}

}  // namespace platform::files
