#include "platform/files/BesideRecords.h"
#include "platform/files/FileSteps.h"
#include "platform/files/HeldFiles.h"
#include "platform/files/HeldNames.h"
#include "platform/files/SettledFolder.h"
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

namespace platform::files {

namespace {

const QString kBesideMarker = QStringLiteral(".beside-");
const QByteArray kBesideFirstLine = "beside\n";
constexpr int kBesideAttempts = 16;
// The first line, a path and its end.
constexpr qsizetype kBesideTextLimit = 8192;

// The path a record names: its first line, the path, which may hold any byte but the null, then a
// null, and nothing else; empty where it is cut short or none of this program's.
QString namedPath(int fd) {
    QByteArray text(kBesideTextLimit + 1, '\0');
    const ssize_t got = ::pread(fd, text.data(), size_t(text.size()), 0);
    if (got <= 0 || got > kBesideTextLimit) return {};
    text.truncate(got);
    if (!text.startsWith(kBesideFirstLine) || !text.endsWith('\0') || text.count('\0') != 1) return {};
    const QString path = QFile::decodeName(text.mid(kBesideFirstLine.size()).chopped(1));
    return path.startsWith(QLatin1Char('/')) ? path : QString();
}

// The file at `path`, where it is one of those files left by no one; false where its folder stands
// but could not be looked into, so that the record waits for a later start.
bool removeLeftFile(const QString& path, const QString& marker) {
    const QFileInfo file(path);
    if (!isHeldName(file.fileName(), marker)) return true;
    const SettledFolder folder(file.path(), SettledFolder::Links::Refused);
    if (!folder.isOpen()) return folder.error() == ENOENT || folder.error() == ENOTDIR;
    // Anything else standing there is none of this record's.
    const int fd = takeAbandoned(folder.descriptor(), file.fileName());
    if (fd < 0) return true;
    const bool removed = ::unlinkat(folder.descriptor(), native(file.fileName()).constData(), 0) == 0;
    ::close(fd);
    return removed && flushFolder(folder.descriptor());
}

}  // namespace

BesideRecord::BesideRecord(int records) : records_(records) {}

BesideRecord::~BesideRecord() {
    if (fd_ >= 0) ::close(fd_);
}

// Made and held, then written whole and put on disk, its folder too.
bool BesideRecord::make(const QString& name, const QString& path) {
    fd_ = files::createHeld(records_, name, kBesideMarker, 0600, name_);
    const QByteArray text = kBesideFirstLine + native(path) + '\0';
    return fd_ >= 0 && writeAll(fd_, text.constData(), text.size()) && ::fsync(fd_) == 0 && flushFolder(records_);
}

int BesideRecord::createHeld(const SettledFolder& folder, const QString& name, const QString& marker, int mode,
                             QString& created) {
    for (int attempt = 0; attempt < kBesideAttempts; ++attempt) {
        const QString candidate = heldName(folder.descriptor(), name, marker);
        if (!make(name, folder.filePath(candidate))) {
            recordFailed_ = true;
            break;
        }
        const int fd = createAndHold(folder.descriptor(), candidate, mode);
        if (fd >= 0) {
            created = candidate;
            return fd;
        }
        if (errno != EEXIST) break;
        // Another name is tried, with a record of its own.
        remove();
    }
    remove();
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
        const QString path = namedPath(fd);
        if (path.isEmpty() || removeLeftFile(path, marker)) ::unlinkat(records, native(entry).constData(), 0);
        ::close(fd);
    }
    return strangers;
}

}  // namespace platform::files
