/*
 * Writes and reads back the note of an unfinished copy: a fixed first line, four numbers and four
 * paths, a line each. The note is found by its suffix, which copyNoteSuffixes() draws from a
 * folder's entries and the other functions turn back into a name. Reading is strict: a note that
 * fails a check on its form gives nothing rather than a half-filled UnfinishedCopy.
 */
#include "platform/files/CopyNotes.h"
#include "platform/files/FileSteps.h"
#include "platform/files/RegularFile.h"
#include <QFile>
#include <QList>
#include <algorithm>

namespace platform::files {

namespace {

const QString kNotePrefix = QStringLiteral(".tell-");
const QString kNoteUnplacedMark = QStringLiteral(".partial-");
const QByteArray kNoteFirstLine = "unfinished";
// Five numbers and three paths in hexadecimal.
constexpr qsizetype kNoteLimit = 8192;
// Has to name the last value of Why: a value added after it would be written but refused when
// read.
constexpr int kLastWhy = int(UnfinishedCopy::Why::EarlierKeptLater);

QString noteName(const QString& suffix) { return kNotePrefix + suffix; }

// In hexadecimal a path stays on its line even where it holds a newline, and an empty path is an
// empty line.
QByteArray hexOf(const QString& path) { return native(path).toHex(); }
QString pathOf(const QByteArray& hex) { return QFile::decodeName(QByteArray::fromHex(hex)); }

QByteArray noteText(const UnfinishedCopy& copy) {
    // The order is the format: readCopyNote() takes each field by its place and wants exactly nine
    // lines, so both change together.
    const QList<QByteArray> lines{kNoteFirstLine,
                                  QByteArray::number(int(copy.why)),
                                  QByteArray::number(copy.error),
                                  QByteArray::number(int(copy.mayBeDamaged)),
                                  QByteArray::number(copy.earlierError),
                                  hexOf(copy.target),
                                  hexOf(copy.kept),
                                  hexOf(copy.earlierKept),
                                  hexOf(copy.recordKept)};
    return lines.join('\n') + '\n';
}

}  // namespace

bool writeCopyNote(int folder, const QString& suffix, const UnfinishedCopy& copy) {
    const QByteArray text = noteText(copy);
    return writeWhole(folder, noteName(suffix), [&](int fd) { return writeAll(fd, text.constData(), text.size()); }) &&
           flushFolder(folder);
}

std::optional<UnfinishedCopy> readCopyNote(int folder, const QString& suffix) {
    const RegularFile note(folder, noteName(suffix));
    QByteArray text;
    // The closing newline shows that the last line is whole. It is chopped off before the split,
    // which would otherwise give a tenth, empty line.
    if (note.state() != RegularFile::State::Opened || !note.readAll(text, kNoteLimit) || !text.endsWith('\n'))
        return std::nullopt;
    const QList<QByteArray> lines = text.chopped(1).split('\n');
    if (lines.size() != 9 || lines[0] != kNoteFirstLine) return std::nullopt;
    bool why = false;
    bool error = false;
    bool damaged = false;
    bool earlierError = false;
    UnfinishedCopy copy;
    const int whyNumber = lines[1].toInt(&why);
    copy.error = lines[2].toInt(&error);
    copy.mayBeDamaged = lines[3].toInt(&damaged) != 0;
    copy.earlierError = lines[4].toInt(&earlierError);
    // The range is checked before the cast, so that no number outside the enum becomes a Why.
    if (!why || !error || !damaged || !earlierError || whyNumber < 0 || whyNumber > kLastWhy) return std::nullopt;
    copy.why = UnfinishedCopy::Why(whyNumber);
    copy.target = pathOf(lines[5]);
    copy.kept = pathOf(lines[6]);
    copy.earlierKept = pathOf(lines[7]);
    copy.recordKept = pathOf(lines[8]);
    return copy;
}

QStringList copyNoteSuffixes(const QStringList& entries) {
    QStringList suffixes;
    for (const QString& entry : entries)
        if (hasSuffixAfter(entry, kNotePrefix)) suffixes << entry.mid(kNotePrefix.size());
    std::sort(suffixes.begin(), suffixes.end());
    return suffixes;
}

void removeUnplacedCopyNotes(int folder, const QStringList& entries) {
    for (const QString& entry : entries) {
        // As writeWhole() names a file it has not yet put in place.
        const qsizetype unplaced = entry.indexOf(kNoteUnplacedMark);
        // In ".tell-q.partial-r" the mark is found at 7 and the name is cut at 16, just after it,
        // so only "r" is judged as the suffix. A note in place, ".tell-q", has no mark and stays.
        if (entry.startsWith(kNotePrefix) && unplaced > 0 &&
            hasSuffixAfter(entry, entry.left(unplaced + kNoteUnplacedMark.size())))
            removeIfPresent(folder, entry);
    }
}

void removeCopyNote(int folder, const QString& suffix) {
    removeIfPresent(folder, noteName(suffix));
    // Without this the removal might not outlast a crash, and the user would be told again.
    flushFolder(folder);
}

}  // namespace platform::files
