#include "platform/files/UnfinishedCopies.h"
#include "platform/files/CopyNotes.h"
#include "platform/files/CopyRecord.h"
#include "platform/files/FileSteps.h"
#include "platform/files/HeldFiles.h"
#include "platform/files/HeldNames.h"
#include "platform/files/LeftByTheCopy.h"
#include "platform/files/Overwrite.h"
#include "platform/files/RegularFile.h"
#include "platform/files/SettledFolder.h"
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

constexpr int kKeptNameAttempts = 100;

using Why = UnfinishedCopy::Why;

// Why the file open to write as `target` is not the one the record names, as the copy left it;
// nothing where it is. Its content is read through an open of its own, `name` in `folder`.
std::optional<UnfinishedCopy::Why> whyNotLeftSo(int folder, const QString& name, int target, int source,
                                                const CopyRecord& record, int recordFile, int& error) {
    struct stat content {};
    const std::optional<FileIdentity> identity = identityOf(target);
    if (!identity || ::fstat(source, &content) != 0) {
        error = errno;
        return Why::Failed;
    }
    const std::optional<bool> same = isSameFile(*identity, record.file);
    if (same == false) return Why::Replaced;
    if (!same || !record.earlierSize) return Why::CannotTell;
    const RegularFile readable(folder, name);
    const std::optional<FileIdentity> read =
        readable.state() == RegularFile::State::Opened ? identityOf(readable.descriptor()) : std::nullopt;
    if (!read) return Why::CannotTell;
    if (read->device != identity->device || read->inode != identity->inode) return Why::Replaced;
    const std::optional<bool> left = isAsTheCopyLeftIt(readable.descriptor(), {source, 0, content.st_size},
                                                       {recordFile, record.earlierAt, *record.earlierSize});
    if (!left) {
        error = errno;
        return Why::Failed;
    }
    return *left ? std::nullopt : std::optional<Why>(Why::WrittenSince);
}

// The copy of `staged`, open as `source`, carried over the file its record names. Empty when done.
std::optional<UnfinishedCopy> finish(int folder, const QString& staged, int source, const CopyRecord& record,
                                     int recordFile) {
    UnfinishedCopy unfinished{record.target, {}, Why::Failed, 0, false, {}, 0, {}};
    const QFileInfo path(record.target);
    const SettledFolder targetFolder(path.path(), SettledFolder::Links::Refused);
    if (!targetFolder.isOpen()) {
        unfinished.why = targetFolder.error() == ENOENT ? Why::Gone : Why::Failed;
        unfinished.error = targetFolder.error();
        return unfinished;
    }
    const RegularFile target(targetFolder.descriptor(), path.fileName(), RegularFile::Access::Write);
    switch (target.state()) {
    case RegularFile::State::Opened: break;
    case RegularFile::State::Missing: unfinished.why = Why::Gone; return unfinished;
    case RegularFile::State::NotRegular: unfinished.why = Why::NotAFile; return unfinished;
    case RegularFile::State::Refused: unfinished.error = target.error(); return unfinished;
    }
    if (const std::optional<Why> why = whyNotLeftSo(targetFolder.descriptor(), path.fileName(), target.descriptor(),
                                                    source, record, recordFile, unfinished.error)) {
        unfinished.why = *why;
        return unfinished;
    }
    struct stat content {};
    if (::fstat(source, &content) != 0 || !makeRoomToOverwrite(target.descriptor(), content.st_size) ||
        !overwrite(target.descriptor(), source)) {
        unfinished.error = errno;
        return unfinished;
    }
    removeCopyRecord(folder, staged);
    removeIfPresent(folder, staged);
    return std::nullopt;
}

// "statement.pdf" with `addition` before its ending ("statement (earlier).pdf"), and " (n)" where
// `n` is above 1, its name cut short before them where the whole would pass the folder's longest
// name, as a file manager does.
QString fittedName(int folder, const QString& own, const QString& addition, int n) {
    const QFileInfo name(own);
    const QString suffix = name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix();
    const QString added = addition + (n > 1 ? QStringLiteral(" (%1)").arg(n) : QString()) + suffix;
    QString base = name.fileName().chopped(suffix.size());
    while (!base.isEmpty() && native(base + added).size() > longestName(folder)) {
        base.chop(1);
        if (!base.isEmpty() && base.back().isHighSurrogate()) base.chop(1);
    }
    return base + added;
}

// Such a name that nothing stands under in the folder, none of `taken`; empty where there is none.
QString freeName(int folder, const QString& own, const QString& addition, const QStringList& taken = {}) {
    for (int n = 1; n <= kKeptNameAttempts; ++n) {
        const QString candidate = fittedName(folder, own, addition, n);
        if (!taken.contains(candidate) && !exists(folder, candidate) && errno == ENOENT) return candidate;
    }
    return {};
}

bool renameFree(int folder, const QString& from, const QString& to) {
    return ::renameat2(folder, native(from).constData(), folder, native(to).constData(), RENAME_NOREPLACE) == 0;
}

// The earlier content the record holds, written out under `name`: false, errno telling why,
// where it could not be. Where something stands there already, a start before wrote it.
bool keepEarlierAs(int folder, const QString& staged, const CopyRecord& record, int recordFile, const QString& name) {
    if (exists(folder, name)) return true;
    QString written;
    if (!writeEarlierContent(folder, staged, record, recordFile, written)) return false;
    if (renameFree(folder, written, name) || errno == EEXIST) {
        removeIfPresent(folder, written);
        return flushFolder(folder);
    }
    const int error = errno;
    removeIfPresent(folder, written);
    errno = error;
    return false;
}

// The copy of the printout `staged`, open as `source`, whose record stands: finished, or what the
// user is to be told of it. `record` is read, damaged, or none of this program's.
std::optional<UnfinishedCopy> finishRecorded(int folder, const QString& staged, int source, RecordFound found,
                                             const CopyRecord& record, const RegularFile& recordFile) {
    if (found != RecordFound::Read) return UnfinishedCopy{{}, {}, Why::RecordUnreadable, 0, false, {}, 0, {}};
    return finish(folder, staged, source, record, recordFile.descriptor());
}

// The names the printout and, where the file may be left part new, its earlier content are to be
// kept under, noted before either is. False where the note could not be written.
bool planKeeping(int folder, const QString& staged, const QString& own, bool earlierHeld, UnfinishedCopy& left) {
    left.mayBeDamaged = left.why == Why::CannotTell || left.why == Why::Failed;
    left.kept = freeName(folder, own, {});
    if (left.mayBeDamaged && earlierHeld)
        left.earlierKept = freeName(folder, own, QStringLiteral(" (earlier)"), {left.kept});
    return !left.kept.isEmpty() && writeCopyNote(folder, suffixOfHeld(staged), left);
}

// What the note says is done: the earlier content kept under its name, where it is to be (else
// left in the record, and the note says so), then the printout put under its own. False where the
// printout could not leave its hidden name, which the next start tries again.
bool keepAsNoted(int folder, const QString& staged, UnfinishedCopy& noted, RecordFound found, const CopyRecord& record,
                 const RegularFile& recordFile) {
    if (!noted.earlierKept.isEmpty() &&
        (found != RecordFound::Read ||
         !keepEarlierAs(folder, staged, record, recordFile.descriptor(), noted.earlierKept))) {
        noted.earlierError = errno != 0 ? errno : EIO;
        noted.earlierKept.clear();
        noted.recordKept = copyRecordName(staged);
        if (!writeCopyNote(folder, suffixOfHeld(staged), noted)) return false;
    }
    if (!renameFree(folder, staged, noted.kept)) return false;
    flushFolder(folder);
    if (noted.earlierError == 0 && found != RecordFound::NotOurs) removeCopyRecord(folder, staged);
    return true;
}

// A record whose printout is gone, kept as the file's earlier content could not be written out
// beside it: written out now where it can be, and noted to be told. A record noted still, whose
// printout left its hidden name before a kill, goes once the earlier content is kept.
void keepEarlierLeftInRecord(int folder, const QString& suffix) {
    // Records are named by their printout's suffix alone: any held name with it stands for it.
    const QString staged = QStringLiteral(".printout.printing-") + suffix;
    const std::optional<UnfinishedCopy> noted = readCopyNote(folder, suffix);
    if (noted) {
        if (noted->earlierError == 0) removeCopyRecord(folder, staged);
        return;
    }
    CopyRecord record;
    std::unique_ptr<RegularFile> recordFile;
    if (readCopyRecord(folder, staged, record, recordFile) != RecordFound::Read || !record.earlierSize) {
        removeCopyRecord(folder, staged);
        return;
    }
    UnfinishedCopy later{record.target, {}, Why::EarlierKeptLater, 0, true, {}, 0, {}};
    later.earlierKept = freeName(folder, QFileInfo(record.target).fileName(), QStringLiteral(" (earlier)"));
    if (later.earlierKept.isEmpty() ||
        !keepEarlierAs(folder, staged, record, recordFile->descriptor(), later.earlierKept))
        return;
    if (writeCopyNote(folder, suffix, later)) removeCopyRecord(folder, staged);
}

}  // namespace

Swept finishCopies(int folder, const QString& marker, Unfinished unfinished) {
    Swept swept;
    QStringList spared;
    QStringList untold;
    QStringList strangers;
    const QStringList entries = entryNames(folder);
    for (const QString& entry : entries)
        if ((isHeldName(entry, marker) || !recordedSuffix(entry).isEmpty()) && !isOwnRegularFile(folder, entry))
            strangers << entry;
    const auto isPrintout = [&](const QString& entry) {
        return isHeldName(entry, marker) && !strangers.contains(entry);
    };
    for (const QString& staged : entries) {
        if (!isPrintout(staged)) continue;
        // A printout that runs: its record being written, or its copy under way.
        const int source = takeAbandoned(folder, staged);
        if (source < 0) {
            spared << staged;
            continue;
        }
        // A record that never got into place: the copy it was to name never began, or the earlier
        // content it held was being written out.
        for (const QString& entry : entries) {
            const bool itsOwn = recordedSuffix(entry) == suffixOfHeld(staged) && !strangers.contains(entry);
            if (itsOwn && isUnplacedCopyRecord(entry)) removeIfPresent(folder, entry);
        }
        CopyRecord record;
        std::unique_ptr<RegularFile> recordFile;
        const RecordFound found = readCopyRecord(folder, staged, record, recordFile);
        std::optional<UnfinishedCopy> left = readCopyNote(folder, suffixOfHeld(staged));
        const bool noted = left.has_value();
        // Without a record or a note no copy began: the printout goes with the others below.
        if (!noted && found != RecordFound::Missing)
            left = finishRecorded(folder, staged, source, found, record, *recordFile);
        ::close(source);
        if (!left) continue;
        if (unfinished == Unfinished::LeftForLater) {
            spared << staged;
            continue;
        }
        const QString own = found == RecordFound::Read ? QFileInfo(record.target).fileName() : nameOfHeld(staged, marker);
        const bool earlierHeld = found == RecordFound::Read && record.earlierSize;
        if ((!noted && !planKeeping(folder, staged, own, earlierHeld, *left)) ||
            !keepAsNoted(folder, staged, *left, found, record, *recordFile)) {
            // Hidden still: the next start tries again, and tells once it is done.
            spared << staged;
            untold << suffixOfHeld(staged);
        }
    }
    // A record whose printout is gone: its printout left its hidden name, and the record stays
    // where the earlier content it holds is yet to be kept.
    for (const QString& entry : entries) {
        const QString suffix = recordedSuffix(entry);
        if (suffix.isEmpty() || strangers.contains(entry) || unfinished == Unfinished::LeftForLater) continue;
        const bool printout = std::any_of(entries.begin(), entries.end(), [&](const QString& name) {
            return isPrintout(name) && suffixOfHeld(name) == suffix && exists(folder, name);
        });
        if (printout) continue;
        if (isUnplacedCopyRecord(entry)) removeIfPresent(folder, entry);
        else keepEarlierLeftInRecord(folder, suffix);
    }
    removeAbandoned(folder, marker, spared);
    if (unfinished == Unfinished::LeftForLater) return swept;
    removeUnplacedCopyNotes(folder, entries);
    for (const QString& suffix : copyNoteSuffixes(entryNames(folder))) {
        const std::optional<UnfinishedCopy> noted = readCopyNote(folder, suffix);
        if (noted && !untold.contains(suffix)) swept.kept.push_back({suffix, *noted});
    }
    swept.strangers = strangers;
    return swept;
}

}  // namespace platform::files
