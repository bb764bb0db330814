#include "platform/files/BesideRecords.h"
#include "platform/files/FileSteps.h"
#include "platform/files/HeldFiles.h"
#include "platform/files/HeldNames.h"
#include "platform/files/SettledFolder.h"
#include "platform/files/StagedMark.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>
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
    std::optional<FileIdentity> file;  // none where the record was made before the file
};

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

// The device, inode and birth time a line each, or "-" for each where the file was not made yet.
std::optional<FileIdentity> identityIn(const QList<QByteArray>& lines, bool& read) {
    read = false;
    if (lines.size() < 3) return std::nullopt;
    read = lines[0] == kBesideNone && lines[1] == kBesideNone && lines[2] == kBesideNone;
    if (read) return std::nullopt;
    FileIdentity file;
    bool device = false;
    bool inode = false;
    bool born = false;
    file.device = dev_t(lines[0].toULongLong(&device));
    file.inode = ino_t(lines[1].toULongLong(&inode));
    file.birth = birthOf(lines[2], born);
    read = device && inode && born;
    return file;
}

// The identity of a file made after its record, added to the record: a line each, then a null.
QByteArray identityText(const FileIdentity& file) {
    const QByteArray born = file.birth ? QByteArray::number(file.birth->seconds) + '.' +
                                             QByteArray::number(file.birth->nanoseconds)
                                       : kBesideNone;
    return QByteArray::number(quint64(file.device)) + '\n' + QByteArray::number(quint64(file.inode)) + '\n' + born +
           '\0';
}

QByteArray besideText(const Named& named) {
    const QByteArray identity = named.file ? identityText(*named.file).chopped(1)
                                           : kBesideNone + '\n' + kBesideNone + '\n' + kBesideNone;
    return kBesideFirstLine + identity + '\n' + native(named.path) + '\0';
}

// What a record holds: its first line, the file's identity, then its path, which may hold any
// byte but the null, then a null; where the file was made after the record, its identity after
// that, unless it was cut short, and nothing else.
enum class Reading { Read, CutShort, Unreadable };

// What a record names. Cut short where its end is missing: it named no file yet. Unreadable where
// it is whole but none of this program's, or its path is not the plain absolute path of a held
// name with `marker` that the program writes, with no "." or ".." in it.
Reading readRecord(int fd, const QString& marker, Named& named) {
    QByteArray text(kBesideTextLimit + 1, '\0');
    const ssize_t got = ::pread(fd, text.data(), size_t(text.size()), 0);
    if (got > kBesideTextLimit) return Reading::Unreadable;
    text.truncate(std::max<ssize_t>(got, 0));
    const qsizetype end = text.indexOf('\0');
    if (end < 0) return Reading::CutShort;
    if (!text.startsWith(kBesideFirstLine) || text.count('\0') > 2) return Reading::Unreadable;
    const QList<QByteArray> lines = text.mid(kBesideFirstLine.size(), end - kBesideFirstLine.size()).split('\n');
    if (lines.size() < 4) return Reading::Unreadable;
    bool identity = false;
    named.file = identityIn(lines, identity);
    // Added once the file was made, where it was; one cut short was never whole.
    const QByteArray added = text.mid(end + 1);
    if (!added.isEmpty() && (named.file || !identity)) return Reading::Unreadable;
    if (added.endsWith('\0')) named.file = identityIn(added.chopped(1).split('\n'), identity);
    named.path = QFile::decodeName(lines.mid(3).join('\n'));
    const bool plain = named.path.startsWith(QLatin1Char('/')) && QDir::cleanPath(named.path) == named.path &&
                       isHeldName(QFileInfo(named.path).fileName(), marker);
    return identity && plain ? Reading::Read : Reading::Unreadable;
}

// Whether the file standing is the one recorded: another inode is another file; the same inode
// on the same device is the same file where both birth times are known and the same. Nothing where
// that cannot be told: no birth time, or another device number, which a disk may take at another
// mount, or the record made before the file.
std::optional<bool> isRecordedFile(const FileIdentity& standing, const std::optional<FileIdentity>& recorded) {
    if (!recorded) return std::nullopt;
    if (standing.inode != recorded->inode) return false;
    if (standing.device != recorded->device) return std::nullopt;
    return isSameFile(standing, *recorded);
}

// What became of the file a record names.
enum class Left { Cleared, Kept, Untold, Later };

// The file a record named `record` names, removed where it is still there under its held name,
// held by no one, and told for the very file recorded. Later where its folder stands but could not
// be looked into, so that the record waits for a later start.
std::pair<Left, LeftBeside::Why> clearLeftFile(const Named& named, const QString& record) {
    const QFileInfo file(named.path);
    const SettledFolder folder(file.path(), SettledFolder::Links::Refused);
    if (!folder.isOpen()) {
        const int error = folder.error();
        const bool gone = error == ENOENT || error == ENOTDIR || error == ELOOP;
        return {gone ? Left::Untold : Left::Later, LeftBeside::Why::FolderGone};
    }
    // Anything else standing there is none of this record's.
    const int fd = takeAbandoned(folder.descriptor(), file.fileName());
    if (fd < 0) return {Left::Kept, {}};
    const std::optional<FileIdentity> standing = identityOf(fd);
    const std::optional<bool> same = standing ? isRecordedFile(*standing, named.file) : std::nullopt;
    // Where its identity cannot tell, only the mark naming this very record shows it for the program's.
    const bool ours = same ? *same : isMarkedFor(fd, record);
    Left left = !same ? Left::Untold : Left::Kept;
    if (ours)
        left = ::unlinkat(folder.descriptor(), native(file.fileName()).constData(), 0) == 0 &&
                       flushFolder(folder.descriptor())
                   ? Left::Cleared
                   : Left::Later;
    ::close(fd);
    return {left, LeftBeside::Why::NotToldApart};
}

}  // namespace

BesideRecord::BesideRecord(int records) : records_(records) {}

BesideRecord::~BesideRecord() {
    if (fd_ >= 0) ::close(fd_);
}

// Made and held, then written whole and put on disk, its folder too: naming `path` and the file
// there, where it is made already.
bool BesideRecord::make(const QString& name, const QString& path, const std::optional<FileIdentity>& file) {
    fd_ = files::createUnderNewHeldName(records_, name, kBesideMarker, 0600, name_);
    const QByteArray text = besideText({path, file});
    return fd_ >= 0 && writeAll(fd_, text.constData(), text.size()) && ::fsync(fd_) == 0 && flushFolder(records_);
}

int BesideRecord::createRecorded(const SettledFolder& folder, const QString& name, const QString& marker, int mode,
                                 QString& created) {
    int fd = createUnnamedHeld(folder.descriptor(), mode);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        return createRecordedThenNamed(folder, name, marker, mode, created);
    for (int attempt = 0; fd >= 0 && attempt < kBesideAttempts; ++attempt) {
        const QString candidate = heldName(folder.descriptor(), name, marker);
        const std::optional<FileIdentity> identity = identityOf(fd);
        if (!identity || !make(name, folder.filePath(candidate), identity)) {
            recordFailed_ = true;
            break;
        }
        // Where the file system keeps no user attributes, the identity alone tells the file.
        markStaged(fd, name_);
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

// A file system that makes no file without a name: the record names the file's path first, and the
// file made there is told by its identity, added to the record, and the mark naming the record.
int BesideRecord::createRecordedThenNamed(const SettledFolder& folder, const QString& name, const QString& marker,
                                          int mode, QString& created) {
    for (int attempt = 0; attempt < kBesideAttempts; ++attempt) {
        const QString candidate = heldName(folder.descriptor(), name, marker);
        if (!make(name, folder.filePath(candidate), std::nullopt)) {
            recordFailed_ = true;
            break;
        }
        const int fd = createAndHold(folder.descriptor(), candidate, mode);
        if (fd >= 0) {
            addIdentity(fd);
            markStaged(fd, name_);
            created = candidate;
            return fd;
        }
        if (errno != EEXIST) break;
        remove();
    }
    remove();
    return -1;
}

// Where it cannot be added, the mark alone tells the file.
void BesideRecord::addIdentity(int file) {
    const std::optional<FileIdentity> identity = identityOf(file);
    if (!identity) return;
    const QByteArray text = identityText(*identity);
    writeAll(fd_, text.constData(), text.size());
}

void BesideRecord::remove() {
    if (fd_ < 0) return;
    const int error = errno;
    removeIfPresent(records_, name_);
    ::close(fd_);
    fd_ = -1;
    errno = error;
}

BesideSweep clearBesideRecords(int records, const QString& marker) {
    BesideSweep sweep;
    for (const QString& entry : entryNames(records)) {
        if (!isHeldName(entry, kBesideMarker)) continue;
        if (!isOwnRegularFile(records, entry)) {
            sweep.strangers << entry;
            continue;
        }
        const int fd = takeAbandoned(records, entry);
        if (fd < 0) continue;
        Named named;
        std::pair<Left, LeftBeside::Why> left{Left::Cleared, {}};
        switch (readRecord(fd, marker, named)) {
        case Reading::CutShort: break;
        case Reading::Unreadable: left = {Left::Untold, LeftBeside::Why::RecordUnreadable}; break;
        case Reading::Read: left = clearLeftFile(named, entry); break;
        }
        if (left.first == Left::Untold) sweep.untold.append({left.second, entry, named.path});
        else if (left.first != Left::Later) ::unlinkat(records, native(entry).constData(), 0);
        ::close(fd);
    }
    return sweep;
}

void forgetBesideRecord(int records, const QString& record) {
    if (isHeldName(record, kBesideMarker)) removeIfPresent(records, record);
}

}  // namespace platform::files
