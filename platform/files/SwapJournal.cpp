/*
 * Turns the plan of a swap into text and back: a line for the direction, then one for each step,
 * its three names parted by tabs. What is read counts only if every line fits the names the caller
 * expects and the prefixes of their copies; otherwise the whole journal is foreign.
 */
#include "platform/files/SwapJournal.h"
#include "platform/files/FileSteps.h"
#include "platform/files/RegularFile.h"
#include "platform/files/FileSwap.h"
#include <QFile>
#include <QSet>

namespace platform::files {

namespace {

const QString kJournal = QStringLiteral(".cobaltquill-swap");
constexpr qsizetype kJournalLimit = 4096;
const QByteArray kForward = "forward";
const QByteArray kBack = "back";

QString unplacedPrefix() { return kJournal + QStringLiteral(".partial-"); }

QByteArray text(const SwapJournal& journal) {
    QByteArray text = (journal.direction == SwapJournal::Direction::Forward ? kForward : kBack) + '\n';
    for (const SwapJournal::Step& step : journal.steps)
        text += native(step.name) + '\t' + native(step.staged) + '\t' + native(step.kept) + '\n';
    return text;
}

// An empty copy name, or one made from `name` with `prefix`.
bool madeFrom(const QString& copy, const QString& prefix) { return copy.isEmpty() || hasSuffixAfter(copy, prefix); }

// Steps are added as they pass, so after false `journal` may hold some of them: it is to be used
// only on true.
bool parse(const QByteArray& text, const QStringList& names, SwapJournal& journal) {
    QList<QByteArray> lines = text.split('\n');
    // One step gives three pieces: direction, step, and the empty one after the last line break. A
    // journal without steps gives two, and one cut inside its last line ends in a piece that is
    // not empty; both are refused.
    if (lines.size() < 3 || !lines.takeLast().isEmpty()) return false;
    const QByteArray direction = lines.takeFirst();
    if (direction != kForward && direction != kBack) return false;
    journal.direction = direction == kForward ? SwapJournal::Direction::Forward : SwapJournal::Direction::Back;
    QSet<QString> seen;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split('\t');
        // Empty fields count, so a removal with nothing kept still has three.
        if (fields.size() != 3) return false;
        SwapJournal::Step step{QFile::decodeName(fields[0]), QFile::decodeName(fields[1]),
                               QFile::decodeName(fields[2])};
        // Each name may come once, and its copies must be made from that same name, so no step can
        // lead to another file's copy.
        if (!names.contains(step.name) || seen.contains(step.name) ||
            !madeFrom(step.staged, stagedPrefix(step.name)) || !madeFrom(step.kept, keptPrefix(step.name)))
            return false;
        seen.insert(step.name);
        journal.steps.push_back(step);
    }
    return true;
}

}  // namespace

QString keptPrefix(const QString& name) { return name + QStringLiteral(".previous-"); }

bool isUnplacedJournal(const QString& name) { return hasSuffixAfter(name, unplacedPrefix()); }

bool writeJournal(int folder, const SwapJournal& journal) {
    const QByteArray content = text(journal);
    if (!writeWhole(folder, kJournal, [&](int fd) { return writeAll(fd, content.constData(), content.size()); }))
        return false;
    flushFolder(folder);
    return true;
}

JournalFound readJournal(int folder, const QStringList& names, SwapJournal& journal) {
    const RegularFile file(folder, kJournal);
    if (file.state() == RegularFile::State::Missing) return JournalFound::None;
    QByteArray content;
    const bool read = file.state() == RegularFile::State::Opened && file.readAll(content, kJournalLimit);
    return read && parse(content, names, journal) ? JournalFound::Valid : JournalFound::Foreign;
}

bool removeJournal(int folder) {
    flushFolder(folder);
    if (!removeIfPresent(folder, kJournal)) return false;
    // Flushed again so that the removal itself reaches the disk, and a finished swap's journal
    // does not reappear after a crash.
    flushFolder(folder);
    return true;
}

}  // namespace platform::files
