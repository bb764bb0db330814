#include "platform/files/StagedFiles.h"
#include "platform/files/FileSteps.h"
#include "platform/files/FileSwap.h"
#include "platform/files/RegularFile.h"
#include <array>
#include <cerrno>
#include <unistd.h>

namespace platform {

namespace {

bool copyInto(int in, int out) {
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return ::fsync(out) == 0;
        if (!files::writeAll(out, buffer.data(), got)) return false;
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

StagedFiles::Staging StagedFiles::stage(const QString& source, const QString& name) {
    const RegularFile in(source);
    if (in.state() != RegularFile::State::Opened) return refusal(in.state());
    QString staged;
    const int out = files::createUnique(folder_.descriptor(), files::stagedPrefix(name), staged);
    if (out < 0) return Staging::Failed;
    const bool copied = copyInto(in.descriptor(), out);
    if (::close(out) != 0 || !copied) {
        files::removeIfPresent(folder_.descriptor(), staged);
        return Staging::Failed;
    }
    entries_.push_back({name, staged});
    return Staging::Staged;
}

StagedFiles::Staging StagedFiles::stageWritten(const QString& name,
                                               const std::function<bool(const QString& path)>& write) {
    QString staged;
    const int out = files::createUnique(folder_.descriptor(), files::stagedPrefix(name), staged);
    if (out < 0) return Staging::Failed;
    const bool written = write(folder_.filePath(staged)) && ::fsync(out) == 0;
    if (::close(out) != 0 || !written) {
        files::removeIfPresent(folder_.descriptor(), staged);
        return Staging::Failed;
    }
    entries_.push_back({name, staged});
    return Staging::Staged;
}

QString StagedFiles::stagedPath(const QString& name) const {
    for (const Entry& entry : entries_)
        if (entry.name == name && !entry.staged.isEmpty()) return folder_.filePath(entry.staged);
    return {};
}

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
