#include "platform/files/UnfinishedCopies.h"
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
    UnfinishedCopy unfinished{record.target, {}, Why::Failed, 0, false, {}};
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

// "statement.pdf", else "statement (2).pdf" and on, never over a file that stands there.
bool keepUnderOwnName(int folder, const QString& staged, const QString& own, QString& kept) {
    const QFileInfo name(own);
    const QString suffix = name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix();
    const QString base = name.fileName().chopped(suffix.size());
    for (int n = 1; n <= kKeptNameAttempts; ++n) {
        const QString candidate = n == 1 ? name.fileName() : QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
        if (::renameat2(folder, native(staged).constData(), folder, native(candidate).constData(), RENAME_NOREPLACE) ==
            0) {
            kept = candidate;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

// "statement (earlier).pdf" for "statement.pdf".
QString earlierName(const QString& own) {
    const QFileInfo name(own);
    const QString suffix = name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix();
    return name.fileName().chopped(suffix.size()) + QStringLiteral(" (earlier)") + suffix;
}

// Where the file under its name may be as the copy left it: its earlier content, where the record
// holds it, kept under a name of its own before the printout leaves its held name. False where
// it could not be.
bool keepEarlierContent(int folder, const QString& staged, const CopyRecord& record, const RegularFile& recordFile,
                        UnfinishedCopy& left) {
    left.mayBeDamaged = left.why == Why::CannotTell || left.why == Why::Failed;
    if (!left.mayBeDamaged || !record.earlierSize) return true;
    QString written;
    if (!writeEarlierContent(folder, staged, record, recordFile.descriptor(), written)) return false;
    if (keepUnderOwnName(folder, written, earlierName(record.target), left.earlierKept)) return true;
    removeIfPresent(folder, written);
    return false;
}

// The copy of the printout `staged`, open as `source`, whose record stands: finished, or what the
// user is to be told of it. `record` is read, damaged, or none of this program's.
std::optional<UnfinishedCopy> finishRecorded(int folder, const QString& staged, int source, RecordFound found,
                                             const CopyRecord& record, const RegularFile& recordFile) {
    if (found != RecordFound::Read) return UnfinishedCopy{{}, {}, Why::RecordUnreadable, 0, false, {}};
    return finish(folder, staged, source, record, recordFile.descriptor());
}

}  // namespace

Swept finishCopies(int folder, const QString& marker, Unfinished unfinished) {
    Swept swept;
    QStringList spared;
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
        // A record that never got into place: the copy it was to name never began.
        for (const QString& entry : entries) {
            const bool itsOwn = recordedSuffix(entry) == suffixOfHeld(staged) && !strangers.contains(entry);
            if (itsOwn && isUnplacedCopyRecord(entry)) removeIfPresent(folder, entry);
        }
        CopyRecord record;
        std::unique_ptr<RegularFile> recordFile;
        const RecordFound found = readCopyRecord(folder, staged, record, recordFile);
        std::optional<UnfinishedCopy> left;
        // Without a record no copy began: the printout goes with the others below.
        if (found != RecordFound::Missing) left = finishRecorded(folder, staged, source, found, record, *recordFile);
        ::close(source);
        if (!left) continue;
        if (unfinished == Unfinished::LeftForLater) {
            spared << staged;
            continue;
        }
        const QString own = found == RecordFound::Read ? record.target : nameOfHeld(staged, marker);
        const bool earlierKept =
            found != RecordFound::Read || keepEarlierContent(folder, staged, record, *recordFile, *left);
        if (earlierKept && keepUnderOwnName(folder, staged, own, left->kept)) {
            if (found != RecordFound::NotOurs) removeCopyRecord(folder, staged);
        } else {
            // Hidden still, and named as it is; the next start tries again.
            left->kept = staged;
            spared << staged;
        }
        swept.kept.push_back(*left);
    }
    // A record whose printout is gone: the copy ended, and its record's removal was cut short.
    for (const QString& entry : entries) {
        const QString suffix = recordedSuffix(entry);
        if (suffix.isEmpty() || strangers.contains(entry)) continue;
        const bool printout = std::any_of(entries.begin(), entries.end(), [&](const QString& name) {
            return isPrintout(name) && suffixOfHeld(name) == suffix && exists(folder, name);
        });
        if (!printout) removeIfPresent(folder, entry);
    }
    removeAbandoned(folder, marker, spared);
    if (unfinished == Unfinished::KeptForTheUser) swept.strangers = strangers;
    return swept;
}

}  // namespace platform::files
