#include "platform/files/CopyRecord.h"
#include "platform/files/FileSteps.h"
#include "platform/files/HeldNames.h"
#include "platform/files/RegularFile.h"
#include <QFile>
#include <unistd.h>

namespace platform::files {

namespace {

const QString kRecordPrefix = QStringLiteral(".copy-");
const QString kUnplacedMark = QStringLiteral(".partial-");
const QByteArray kFirstLine = "copy";
// A path and two numbers.
constexpr qsizetype kRecordLimit = 8192;

QString unplacedRecordPrefix(const QString& staged) { return copyRecordName(staged) + kUnplacedMark; }

QByteArray recordText(const CopyRecord& record) {
    return kFirstLine + '\n' + QByteArray::number(quint64(record.device)) + '\n' +
           QByteArray::number(quint64(record.inode)) + '\n' + native(record.target);
}

// The path comes last and whole: a name may hold any byte but the null.
bool parseRecord(const QByteArray& text, CopyRecord& record) {
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 4 || lines[0] != kFirstLine) return false;
    bool device = false;
    bool inode = false;
    record.device = dev_t(lines[1].toULongLong(&device));
    record.inode = ino_t(lines[2].toULongLong(&inode));
    const qsizetype pathStart = lines[0].size() + lines[1].size() + lines[2].size() + 3;
    record.target = QFile::decodeName(text.mid(pathStart));
    return device && inode && record.target.startsWith(QLatin1Char('/'));
}

}  // namespace

QString copyRecordName(const QString& staged) { return kRecordPrefix + suffixOfHeld(staged); }

QString recordedSuffix(const QString& entry) {
    if (!entry.startsWith(kRecordPrefix)) return {};
    const QString suffix = entry.mid(kRecordPrefix.size()).section(QLatin1Char('.'), 0, 0);
    const QString record = kRecordPrefix + suffix;
    return entry == record || hasSuffixAfter(entry, record + kUnplacedMark) ? suffix : QString();
}

bool isUnplacedCopyRecord(const QString& entry) { return entry.contains(kUnplacedMark); }

bool writeCopyRecord(int folder, const QString& staged, const CopyRecord& record) {
    QString unplaced;
    const int fd = createUnique(folder, unplacedRecordPrefix(staged), unplaced);
    if (fd < 0) return false;
    const QByteArray content = recordText(record);
    const bool written = writeAll(fd, content.constData(), content.size()) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written || !renameIn(folder, unplaced, copyRecordName(staged))) {
        removeIfPresent(folder, unplaced);
        return false;
    }
    flushFolder(folder);
    return true;
}

bool readCopyRecord(int folder, const QString& staged, CopyRecord& record) {
    const RegularFile file(folder, copyRecordName(staged));
    QByteArray content;
    return file.state() == RegularFile::State::Opened && file.readAll(content, kRecordLimit) &&
           parseRecord(content, record);
}

bool removeCopyRecord(int folder, const QString& staged) {
    if (!removeIfPresent(folder, copyRecordName(staged))) return false;
    flushFolder(folder);
    return true;
}

}  // namespace platform::files
