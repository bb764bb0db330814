/*
 * Fills temporary files inside one folder and lists each as a pair of final name and temporary
 * name, in the order of the calls. Staged content joins the list only once it is written, flushed
 * and closed, so commit() hands the swap finished copies and removals alone. The destructor works
 * from the same list, which commit() empties.
 */
#include "platform/files/StagedFiles.h"
#include "platform/files/FileSteps.h"
#include "platform/files/FileSwap.h"
#include "platform/files/RegularFile.h"
#include <array>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// 0, or the errno of the step that failed; ECANCELED where `progress` stopped it.
int copyInto(int in, int out, const StagedFiles::Progress& progress) {
    struct stat source {};
    // Taken once, before the first read: `total` is 0 where the size cannot be told, and `copied`
    // can pass it if the source grows meanwhile.
    const qint64 total = ::fstat(in, &source) == 0 ? qint64(source.st_size) : 0;
    qint64 copied = 0;
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        // Asked before each read, the one that finds the end included: with full reads, 100000
        // bytes give calls at 0, 65536 and 100000, and false at the last still cancels.
        if (progress && !progress(copied, total)) return ECANCELED;
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        // The end of the source counts as success only after the copy is flushed.
        if (got == 0) return ::fsync(out) == 0 ? 0 : errno;
        // A write that took nothing sets no errno.
        errno = 0;
        if (!files::writeAll(out, buffer.data(), got)) return errno != 0 ? errno : EIO;
        copied += got;
    }
}

StagedFiles::Staging refusal(RegularFile::State state) {
    switch (state) {
    case RegularFile::State::Missing: return StagedFiles::Staging::Missing;
    case RegularFile::State::NotRegular: return StagedFiles::Staging::NotRegular;
    case RegularFile::State::Opened:
    case RegularFile::State::Refused: break;
    }
    return StagedFiles::Staging::Failed;
}

}  // namespace

StagedFiles::StagedFiles(const SettledFolder& folder) : folder_(folder) {}

StagedFiles::~StagedFiles() {
    for (const Entry& entry : entries_)
        if (!entry.staged.isEmpty()) files::removeIfPresent(folder_.descriptor(), entry.staged);
}

StagedFiles::Staging StagedFiles::stage(const QString& source, const QString& name, const Progress& progress) {
    const RegularFile in(source);
    if (in.state() != RegularFile::State::Opened) return refusal(in.state());
    QString staged;
    const int out = files::createUnique(folder_.descriptor(), files::stagedPrefix(name), staged);
    if (out < 0) return failed({errno, true});
    const int copying = copyInto(in.descriptor(), out, progress);
    // Closed once on either path, and its result kept, since a write error may show only here.
    const int closing = ::close(out) == 0 ? 0 : errno;
    if (copying != 0 || closing != 0) {
        files::removeIfPresent(folder_.descriptor(), staged);
        // The earlier error wins: ENOSPC from the copy is reported even if closing fails too.
        return failed({copying != 0 ? copying : closing, false});
    }
    entries_.push_back({name, staged});
    return Staging::Staged;
}

StagedFiles::Staging StagedFiles::stageWritten(const QString& name,
                                               const std::function<int(const QString& path)>& write) {
    QString staged;
    const int out = files::createUnique(folder_.descriptor(), files::stagedPrefix(name), staged);
    if (out < 0) return failed({errno, true});
    int writing = write(folder_.filePath(staged));
    // `write` works through the path, but the flush goes by inode, so this descriptor serves for
    // it. It is skipped after a failed write, whose error must stay the one reported.
    if (writing == 0 && ::fsync(out) != 0) writing = errno;
    const int closing = ::close(out) == 0 ? 0 : errno;
    if (writing != 0 || closing != 0) {
        files::removeIfPresent(folder_.descriptor(), staged);
        return failed({writing != 0 ? writing : closing, false});
    }
    entries_.push_back({name, staged});
    return Staging::Staged;
}

StagedFiles::Staging StagedFiles::failed(Failure failure) {
    failure_ = failure;
    return Staging::Failed;
}

QString StagedFiles::stagedPath(const QString& name) const {
    // Removals are passed over, and where a name was staged twice the first copy is the one found.
    for (const Entry& entry : entries_)
        if (entry.name == name && !entry.staged.isEmpty()) return folder_.filePath(entry.staged);
    return {};
}

// Touches nothing on disk: the empty staged name carries the removal through to the swap.
void StagedFiles::stageRemoval(const QString& name) { entries_.push_back({name, QString()}); }

bool StagedFiles::commit() {
    std::vector<files::SwapStep> steps;
    for (const Entry& entry : entries_) steps.push_back({entry.name, entry.staged});
    const bool swapped = files::swapFiles(folder_.descriptor(), steps);
    // Whichever way the swap went, no staged copy is left under its temporary name.
    entries_.clear();
    return swapped;
}

}  // namespace platform
