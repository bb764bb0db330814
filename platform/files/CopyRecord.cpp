/*
 * Keeps a record of a copy over a file in place: a header with the target's path and identity,
 * then the target's earlier content where it could be read. writeCopyRecord() has to succeed
 * before the copy begins. Afterwards readCopyRecord() checks the record and hands back both the
 * parsed header and the open file, whose descriptor writeEarlierContent() needs to write the
 * content out again. The record's name is made from the staged file's suffix, which is what ties
 * the two together.
 */
#include "platform/files/CopyRecord.h"
#include "platform/files/FileSteps.h"
#include "platform/files/HeldNames.h"
#include "platform/files/RegularFile.h"
#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

const QString kRecordPrefix = QStringLiteral(".copy-");
const QString kUnplacedMark = QStringLiteral(".partial-");
const QByteArray kFirstLine = "copy";
const QByteArray kNone = "-";
// Four numbers and a path; the earlier content follows.
constexpr qsizetype kTextLimit = 8192;

// A size of 0 and "-" differ: 0 is an empty file whose content is known, "-" is content that was
// not kept.
QByteArray numberOr(const std::optional<off_t>& number) { return number ? QByteArray::number(qint64(*number)) : kNone; }

// Its lines, then the path, which may hold any byte but the null, and a null: the earlier content
// follows.
QByteArray recordText(const CopyRecord& record) {
    const std::optional<FileBirth>& birth = record.file.birth;
    const QByteArray born = birth ? QByteArray::number(birth->seconds) + '.' + QByteArray::number(birth->nanoseconds)
                                  : kNone;
    return kFirstLine + '\n' + QByteArray::number(quint64(record.file.device)) + '\n' +
           QByteArray::number(quint64(record.file.inode)) + '\n' + born + '\n' + numberOr(record.earlierSize) + '\n' +
           native(record.target) + '\0';
}

// "-" counts as read and leaves the birth time unset. "12.5" is 12 seconds and 5 nanoseconds, not
// twelve and a half seconds.
bool parseBirth(const QByteArray& text, std::optional<FileBirth>& birth) {
    if (text == kNone) return true;
    const QList<QByteArray> parts = text.split('.');
    bool seconds = false;
    bool nanoseconds = false;
    if (parts.size() == 2) birth = FileBirth{parts[0].toLongLong(&seconds), parts[1].toUInt(&nanoseconds)};
    return seconds && nanoseconds;
}

bool parseSize(const QByteArray& text, std::optional<off_t>& size) {
    if (text == kNone) return true;
    bool read = false;
    size = off_t(text.toLongLong(&read));
    return read && *size >= 0;
}

bool parseRecord(const QByteArray& text, CopyRecord& record) {
    const qsizetype pathEnd = text.indexOf('\0');
    const QList<QByteArray> lines = text.left(pathEnd).split('\n');
    // More than six lines are allowed, as newlines in the path split it too. Without a null the
    // path's end is missing from the text read.
    if (pathEnd < 0 || lines.size() < 6 || lines[0] != kFirstLine) return false;
    bool device = false;
    bool inode = false;
    record.file.device = dev_t(lines[1].toULongLong(&device));
    record.file.inode = ino_t(lines[2].toULongLong(&inode));
    qsizetype pathStart = 0;
    // The path is cut from the text itself, past the first five lines and their newlines. With
    // "copy", "8", "21", "-" and "3" it starts at 5 + 2 + 3 + 2 + 2 = 14; for "/a" the null is
    // then at 16 and the earlier content at 17.
    for (qsizetype line = 0; line < 5; ++line) pathStart += lines[line].size() + 1;
    record.target = QFile::decodeName(text.mid(pathStart, pathEnd - pathStart));
    record.earlierAt = off_t(pathEnd + 1);
    return device && inode && parseBirth(lines[3], record.file.birth) && parseSize(lines[4], record.earlierSize) &&
           record.target.startsWith(QLatin1Char('/'));
}

// What `from` holds from `at` on, `size` bytes or up to its end where that is none.
bool copyPart(int from, int to, off_t at, std::optional<off_t> size = std::nullopt) {
    std::array<char, 1 << 16> buffer{};
    for (off_t done = 0; !size || done < *size;) {
        // Never more than is left: of 70000 bytes, a full first read takes 65536 and the next asks
        // for 4464. pread() leaves the descriptor's own position alone, so earlier reads do not
        // matter.
        const size_t wanted = size ? size_t(std::min<off_t>(off_t(buffer.size()), *size - done)) : buffer.size();
        const ssize_t got = ::pread(from, buffer.data(), wanted, at + done);
        if (got < 0 && errno == EINTR) continue;
        // The end of the file is success only where no size was asked for; before a given size is
        // reached it means that content is missing.
        if (got <= 0) return got == 0 && !size;
        if (!writeAll(to, buffer.data(), got)) return false;
        done += got;
    }
    return true;
}

}  // namespace

QString copyRecordName(const QString& staged) { return kRecordPrefix + suffixOfHeld(staged); }

QString recordedSuffix(const QString& entry) {
    if (!entry.startsWith(kRecordPrefix)) return {};
    // The suffix ends at the first dot, so ".copy-q" and ".copy-q.partial-r" both give "q", while
    // ".copy-q.x" passes neither test below and gives an empty string.
    const QString suffix = entry.mid(kRecordPrefix.size()).section(QLatin1Char('.'), 0, 0);
    const QString record = kRecordPrefix + suffix;
    return entry == record || hasSuffixAfter(entry, record + kUnplacedMark) ? suffix : QString();
}

bool isUnplacedCopyRecord(const QString& entry) { return entry.contains(kUnplacedMark); }

bool writeCopyRecord(int folder, const QString& staged, const QString& path, int targetFolder, const QString& name,
                     int target) {
    const std::optional<FileIdentity> identity = identityOf(target);
    if (!identity) return false;
    CopyRecord record{path, *identity, std::nullopt, 0};
    // The file's content is read through an open of its own, to read, where the user may: the same
    // file, as it was found open to write.
    const RegularFile earlier(targetFolder, name);
    struct stat content {};
    const std::optional<FileIdentity> read =
        earlier.state() == RegularFile::State::Opened ? identityOf(earlier.descriptor()) : std::nullopt;
    // The name may lead to another file than the one open as `target`. Its content is not taken
    // then, and the record is written with "-" for the size.
    if (read && read->device == identity->device && read->inode == identity->inode &&
        ::fstat(earlier.descriptor(), &content) == 0)
        record.earlierSize = content.st_size;
    // The size is fixed here, before the content is copied up to its end. If the file changes
    // length in between, the record's length no longer fits and readCopyRecord() finds it damaged.
    const QByteArray text = recordText(record);
    const bool written = writeWhole(folder, copyRecordName(staged), [&](int fd) {
        return writeAll(fd, text.constData(), text.size()) &&
               (!record.earlierSize || copyPart(earlier.descriptor(), fd, 0));
    });
    if (written && flushFolder(folder)) return true;
    // Not known to be on disk, it names nothing: the copy does not begin.
    if (written) removeIfPresent(folder, copyRecordName(staged));
    return false;
}

RecordFound readCopyRecord(int folder, const QString& staged, CopyRecord& record,
                           std::unique_ptr<RegularFile>& opened) {
    // Handed to the caller whatever the result; after Read, its descriptor is the one to pass to
    // writeEarlierContent().
    opened = std::make_unique<RegularFile>(folder, copyRecordName(staged));
    switch (opened->state()) {
    case RegularFile::State::Opened: break;
    case RegularFile::State::Missing: return RecordFound::Missing;
    case RegularFile::State::NotRegular: return RecordFound::NotOurs;
    case RegularFile::State::Refused: return RecordFound::Damaged;
    }
    struct stat info {};
    if (::fstat(opened->descriptor(), &info) != 0) return RecordFound::Damaged;
    if (!mayBeOwn(info.st_uid)) return RecordFound::NotOurs;
    // One read is enough for the header. It may take in some of the earlier content too, which
    // does no harm, as parsing stops at the first null.
    QByteArray text(kTextLimit, '\0');
    const ssize_t got = ::pread(opened->descriptor(), text.data(), size_t(text.size()), 0);
    if (got <= 0) return RecordFound::Damaged;
    text.truncate(got);
    if (!parseRecord(text, record)) return RecordFound::Damaged;
    const off_t held = record.earlierSize ? *record.earlierSize : 0;
    // The length has to match exactly: content from 17 on with a recorded size of 3 makes a file
    // of 20 bytes. Where no content was kept, nothing may follow the header.
    return info.st_size == record.earlierAt + held ? RecordFound::Read : RecordFound::Damaged;
}

bool removeCopyRecord(int folder, const QString& staged) {
    // The folder is flushed so that a record done with does not come back after a crash.
    return removeIfPresent(folder, copyRecordName(staged)) && flushFolder(folder);
}

bool writeEarlierContent(int folder, const QString& staged, const CopyRecord& record, int recordFile,
                         QString& written) {
    // Only unknown content is refused; a size of 0 goes on and makes an empty file.
    if (!record.earlierSize) return false;
    const int fd = createUnique(folder, copyRecordName(staged) + kUnplacedMark, written);
    if (fd < 0) return false;
    const bool copied = copyPart(recordFile, fd, record.earlierAt, *record.earlierSize) && ::fsync(fd) == 0;
    // close() comes first in the test so that the descriptor is let go of even where copying
    // failed, and its own failure counts too. On success the file keeps its partial name, returned
    // in `written`.
    if (::close(fd) == 0 && copied) return true;
    removeIfPresent(folder, written);
    return false;
}

}  // namespace platform::files
