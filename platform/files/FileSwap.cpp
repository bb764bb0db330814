#include "platform/files/FileSwap.h"
#include "platform/files/FileSteps.h"
#include "platform/files/SwapJournal.h"
#include <unistd.h>

namespace platform::files {

namespace {

using Step = SwapJournal::Step;

enum class Outcome { Forward, Back, Pending };

// A second name for the earlier file, so that its own name never goes missing; where the folder
// has no links (a FAT stick), the file itself moved. Never a folder: that is nothing this
// program wrote, and it stays where it is.
bool keepAside(int folder, const Step& step) {
    if (isDirectory(folder, step.name)) return false;
    return ::linkat(folder, native(step.name).constData(), folder, native(step.kept).constData(), 0) == 0 ||
           renameIn(folder, step.name, step.kept);
}

// Each step tells by what stands in the folder whether it was done before a crash.
bool forward(int folder, const Step& step) {
    const bool pending = step.staged.isEmpty() ? exists(folder, step.name) : exists(folder, step.staged);
    if (!pending) return true;
    if (!step.kept.isEmpty() && !exists(folder, step.kept) && !keepAside(folder, step)) return false;
    return step.staged.isEmpty() ? removeIfPresent(folder, step.name) : renameIn(folder, step.staged, step.name);
}

bool back(int folder, const Step& step) {
    if (!step.kept.isEmpty()) {
        // Where both names are links to the one earlier file, rename() leaves both.
        if (exists(folder, step.kept) &&
            (!renameIn(folder, step.kept, step.name) || !removeIfPresent(folder, step.kept)))
            return false;
    } else if (!removeIfPresent(folder, step.name)) {
        return false;
    }
    return step.staged.isEmpty() || removeIfPresent(folder, step.staged);
}

Outcome carryOut(int folder, SwapJournal& journal) {
    if (journal.direction == SwapJournal::Direction::Forward) {
        bool done = true;
        for (const Step& step : journal.steps)
            if (!(done = forward(folder, step))) break;
        if (done) {
            flushFolder(folder);
            for (const Step& step : journal.steps)
                if (!step.kept.isEmpty()) removeIfPresent(folder, step.kept);
            removeJournal(folder);
            return Outcome::Forward;
        }
        // Going back is decided for good before the first step back.
        journal.direction = SwapJournal::Direction::Back;
        if (!writeJournal(folder, journal)) return Outcome::Pending;
    }
    for (const Step& step : journal.steps)
        if (!back(folder, step)) return Outcome::Pending;
    return removeJournal(folder) ? Outcome::Back : Outcome::Pending;
}

// A file the database engine keeps beside a staged copy it writes (its journal, its log and the
// log's index), left there where the writing was cut short.
bool isBesideStaged(const QString& entry, const QString& name) {
    for (const char* beside : {"-journal", "-wal", "-shm"}) {
        const QString suffix = QString::fromLatin1(beside);
        if (entry.endsWith(suffix) && hasSuffixAfter(entry.chopped(suffix.size()), stagedPrefix(name))) return true;
    }
    return false;
}

// Staged copies of a swap that never began, what was left beside them, temporary journals, and
// earlier files kept by a program that put none back: an earlier file goes back under its name
// when that is gone.
void clearLeftovers(int folder, const QStringList& names) {
    for (const QString& entry : entryNames(folder)) {
        if (isUnplacedJournal(entry)) removeIfPresent(folder, entry);
        for (const QString& name : names) {
            if (hasSuffixAfter(entry, stagedPrefix(name)) || isBesideStaged(entry, name)) removeIfPresent(folder, entry);
            if (!hasSuffixAfter(entry, keptPrefix(name))) continue;
            if (exists(folder, name))
                removeIfPresent(folder, entry);
            else
                renameIn(folder, entry, name);
        }
    }
}

}  // namespace

QString stagedPrefix(const QString& name) { return name + QStringLiteral(".partial-"); }

bool swapFiles(int folder, const std::vector<SwapStep>& steps) {
    SwapJournal journal;
    const auto giveUp = [&] {
        for (const SwapStep& step : steps)
            if (!step.staged.isEmpty()) removeIfPresent(folder, step.staged);
        return false;
    };
    for (const SwapStep& step : steps) {
        QString kept;
        if (exists(folder, step.name)) {
            kept = unusedName(folder, keptPrefix(step.name));
            if (kept.isEmpty()) return giveUp();
        } else if (step.staged.isEmpty()) {
            continue;
        }
        journal.steps.push_back({step.name, step.staged, kept});
    }
    if (journal.steps.empty()) return true;
    // The staged copies' names reach the disk before a journal that names them.
    flushFolder(folder);
    if (!writeJournal(folder, journal)) return giveUp();
    return carryOut(folder, journal) == Outcome::Forward;
}

bool settleSwap(int folder, const QStringList& names) {
    SwapJournal journal;
    switch (readJournal(folder, names, journal)) {
    case JournalFound::Foreign: return false;
    case JournalFound::Valid:
        if (carryOut(folder, journal) == Outcome::Pending) return false;
        break;
    case JournalFound::None: break;
    }
    clearLeftovers(folder, names);
    return true;
}

}  // namespace platform::files
