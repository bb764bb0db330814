// Preloaded into a process of the kill harness: kills the process with SIGKILL just before its
// N-th write-side system call (COBALTQUILL_KILL_AT=N), counting only between the process's calls
// of cobaltquill_kill_harness_arm() and ..._disarm(), which it finds with dlsym. Write-side:
// writing to a regular file, flushing, creating (also a file with no name yet), truncating or
// allocating, renaming, linking, unlinking, giving or taking an extended attribute. With COBALTQUILL_KILL_HALFWAY=1 a write killed at goes half-way first, as a kill that
// lands while a long write is under way. Each call counted is told by ..._calls_made(), a line
// each: what it does ("create", "write", "sync", "truncate", "allocate", "rename", "link",
// "unlink", "mkdir", "setxattr", "removexattr") and the path it does it to (for a rename or a link, the new name), so that a
// harness aims at a call by what it does. Or the shim aims itself, with no run to count the calls
// first: COBALTQUILL_KILL_AT_STEPS holds steps, a line each, an action and a path pattern as the
// shell's ("sync */printouts"), and the kill comes just before the call that does the last step,
// each step the first call after the one before that does it. With
// COBALTQUILL_NO_UNNAMED_FILES=1 no file is made with no name yet (EOPNOTSUPP), as on a file system
// that makes none such.
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <mutex>
#include <signal.h>
#include <sstream>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include "PreloadShim.h"

namespace {

std::atomic<bool> armed{false};
std::mutex counting;
long calls = 0;
std::string made;  // the calls counted, a line each
long killAt = 0;
bool halfway = false;

struct Step {
    std::string action;
    std::string pattern;
};
std::vector<Step> steps;  // aimed at, where set; each found in turn
size_t stepsFound = 0;

using preload_shim::modeOf;
using preload_shim::next;
using preload_shim::pathOf;

// Counts the call and says whether it is the one to kill at; `path` tells the path it acts on.
template <typename Path>
bool countsToTheKill(const char* action, Path path) {
    if (!armed.load()) return false;
    const std::lock_guard<std::mutex> locked(counting);
    const std::string acted = path();
    made += std::string(action) + " " + acted + "\n";
    ++calls;
    if (steps.empty()) return calls == killAt;
    const Step& step = steps[stepsFound];
    if (step.action == action && ::fnmatch(step.pattern.c_str(), acted.c_str(), 0) == 0) ++stepsFound;
    return stepsFound == steps.size();
}

// "action pattern" a line each.
std::vector<Step> stepsIn(const char* text) {
    std::vector<Step> read;
    std::istringstream lines(text ? text : "");
    for (std::string line; std::getline(lines, line);) {
        const size_t space = line.find(' ');
        if (space != std::string::npos) read.push_back({line.substr(0, space), line.substr(space + 1)});
    }
    return read;
}

template <typename Path>
void beforeWriteSideCall(const char* action, Path path) {
    if (countsToTheKill(action, path)) ::kill(::getpid(), SIGKILL);
}

// Writes to pipes, sockets and event descriptors are the event loop's, not the files'. `half`
// writes the first half of what the call was to write.
template <typename Half>
void beforeWriteTo(int fd, Half half) {
    struct stat info {};
    if (!armed.load() || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !countsToTheKill("write", [fd] { return pathOf(fd); }))
        return;
    if (halfway) half();
    ::kill(::getpid(), SIGKILL);
}

// A file with no name yet (O_TMPFILE) is made in the folder opened, which the call is told of.
bool creates(int flags) { return (flags & (O_CREAT | O_TRUNC)) != 0 || (flags & O_TMPFILE) == O_TMPFILE; }

// Refused before it is counted, as the file system refuses it.
bool refusesUnnamed(int flags) {
    const char* refused = std::getenv("COBALTQUILL_NO_UNNAMED_FILES");
    if ((flags & O_TMPFILE) != O_TMPFILE || !refused || std::string(refused) != "1") return false;
    errno = EOPNOTSUPP;
    return true;
}

std::string createdIn(int folder, const char* path, int flags) {
    if ((flags & O_TMPFILE) == O_TMPFILE && std::string(path) == ".") return pathOf(folder);
    return pathOf(folder, path);
}

}  // namespace

extern "C" {

void cobaltquill_kill_harness_arm() {
    const char* at = std::getenv("COBALTQUILL_KILL_AT");
    killAt = at ? std::atol(at) : 0;
    const char* half = std::getenv("COBALTQUILL_KILL_HALFWAY");
    halfway = half && half[0] == '1';
    const std::lock_guard<std::mutex> locked(counting);
    steps = stepsIn(std::getenv("COBALTQUILL_KILL_AT_STEPS"));
    stepsFound = 0;
    calls = 0;
    made.clear();
    armed = true;
}

void cobaltquill_kill_harness_disarm() { armed = false; }

long cobaltquill_kill_harness_calls() {
    const std::lock_guard<std::mutex> locked(counting);
    return calls;
}

const char* cobaltquill_kill_harness_calls_made() {
    const std::lock_guard<std::mutex> locked(counting);
    return made.c_str();
}

ssize_t write(int fd, const void* data, size_t size) {
    const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    beforeWriteTo(fd, [&] { real(fd, data, size / 2); });
    return real(fd, data, size);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    const auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    beforeWriteTo(fd, [&] { real(fd, data, size / 2, offset); });
    return real(fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset) {
    const auto real = next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    beforeWriteTo(fd, [&] { real(fd, data, size / 2, offset); });
    return real(fd, data, size, offset);
}

ssize_t writev(int fd, const struct iovec* vectors, int count) {
    const auto real = next<ssize_t (*)(int, const struct iovec*, int)>("writev");
    beforeWriteTo(fd, [&] { real(fd, vectors, count / 2); });
    return real(fd, vectors, count);
}

int fsync(int fd) {
    beforeWriteSideCall("sync", [&] { return pathOf(fd); });
    return next<int (*)(int)>("fsync")(fd);
}

int fdatasync(int fd) {
    beforeWriteSideCall("sync", [&] { return pathOf(fd); });
    return next<int (*)(int)>("fdatasync")(fd);
}

int ftruncate(int fd, off_t length) {
    beforeWriteSideCall("truncate", [&] { return pathOf(fd); });
    return next<int (*)(int, off_t)>("ftruncate")(fd, length);
}

int ftruncate64(int fd, off64_t length) {
    beforeWriteSideCall("truncate", [&] { return pathOf(fd); });
    return next<int (*)(int, off64_t)>("ftruncate64")(fd, length);
}

int fallocate(int fd, int mode, off_t offset, off_t length) {
    beforeWriteSideCall("allocate", [&] { return pathOf(fd); });
    return next<int (*)(int, int, off_t, off_t)>("fallocate")(fd, mode, offset, length);
}

int fallocate64(int fd, int mode, off64_t offset, off64_t length) {
    beforeWriteSideCall("allocate", [&] { return pathOf(fd); });
    return next<int (*)(int, int, off64_t, off64_t)>("fallocate64")(fd, mode, offset, length);
}

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    if (refusesUnnamed(flags)) return -1;
    if (creates(flags)) beforeWriteSideCall("create", [&] { return createdIn(AT_FDCWD, path, flags); });
    return next<int (*)(const char*, int, ...)>("open")(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    if (refusesUnnamed(flags)) return -1;
    if (creates(flags)) beforeWriteSideCall("create", [&] { return createdIn(AT_FDCWD, path, flags); });
    return next<int (*)(const char*, int, ...)>("open64")(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    if (refusesUnnamed(flags)) return -1;
    if (creates(flags)) beforeWriteSideCall("create", [&] { return createdIn(folder, path, flags); });
    return next<int (*)(int, const char*, int, ...)>("openat")(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    if (refusesUnnamed(flags)) return -1;
    if (creates(flags)) beforeWriteSideCall("create", [&] { return createdIn(folder, path, flags); });
    return next<int (*)(int, const char*, int, ...)>("openat64")(folder, path, flags, mode);
}

int rename(const char* from, const char* to) {
    beforeWriteSideCall("rename", [&] { return pathOf(AT_FDCWD, to); });
    return next<int (*)(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    beforeWriteSideCall("rename", [&] { return pathOf(toFolder, to); });
    return next<int (*)(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
    beforeWriteSideCall("rename", [&] { return pathOf(toFolder, to); });
    return next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2")(fromFolder, from, toFolder,
                                                                                       to, flags);
}

int link(const char* from, const char* to) {
    beforeWriteSideCall("link", [&] { return pathOf(AT_FDCWD, to); });
    return next<int (*)(const char*, const char*)>("link")(from, to);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    beforeWriteSideCall("link", [&] { return pathOf(toFolder, to); });
    return next<int (*)(int, const char*, int, const char*, int)>("linkat")(fromFolder, from, toFolder, to, flags);
}

int unlink(const char* path) {
    beforeWriteSideCall("unlink", [&] { return pathOf(AT_FDCWD, path); });
    return next<int (*)(const char*)>("unlink")(path);
}

int unlinkat(int folder, const char* path, int flags) {
    beforeWriteSideCall("unlink", [&] { return pathOf(folder, path); });
    return next<int (*)(int, const char*, int)>("unlinkat")(folder, path, flags);
}

int mkdir(const char* path, mode_t mode) {
    beforeWriteSideCall("mkdir", [&] { return pathOf(AT_FDCWD, path); });
    return next<int (*)(const char*, mode_t)>("mkdir")(path, mode);
}

int fsetxattr(int fd, const char* name, const void* value, size_t size, int flags) {
    beforeWriteSideCall("setxattr", [&] { return pathOf(fd); });
    return next<int (*)(int, const char*, const void*, size_t, int)>("fsetxattr")(fd, name, value, size, flags);
}

int fremovexattr(int fd, const char* name) {
    beforeWriteSideCall("removexattr", [&] { return pathOf(fd); });
    return next<int (*)(int, const char*)>("fremovexattr")(fd, name);
}

}  // extern "C"
