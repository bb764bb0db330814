// Preloaded into a child process: makes each call of a chosen kind on a chosen path fail, so that a
// test reaches what a failure there does. COBALTQUILL_FAIL_CALL names the kind: "write" (write,
// pwrite, writev), "sync" (fsync, fdatasync), "chmod" (fchmod), "rename" (rename, renameat,
// renameat2: the new name), "setxattr" (fsetxattr: the attribute's name); COBALTQUILL_FAIL_PATH
// the path, a pattern as the shell's; COBALTQUILL_FAIL_ERROR the errno ("EIO", "ENOSPC", "EPERM",
// "EEXIST", "EOPNOTSUPP"). With COBALTQUILL_FAIL_HALFWAY=1 a write goes half-way first, as one
// that fails part-way. With COBALTQUILL_NO_BIRTH_TIMES=1 statx tells no birth time, as a file
// system that keeps none.
#include "PreloadShim.h"
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fnmatch.h>
#include <string>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

using preload_shim::next;
using preload_shim::pathOf;

bool isSet(const char* name, const char* value) {
    const char* set = std::getenv(name);
    return set && std::strcmp(set, value) == 0;
}

int chosenError() {
    const char* name = std::getenv("COBALTQUILL_FAIL_ERROR");
    const std::pair<const char*, int> errors[] = {
        {"EIO", EIO}, {"ENOSPC", ENOSPC}, {"EPERM", EPERM}, {"EEXIST", EEXIST}, {"EOPNOTSUPP", EOPNOTSUPP}};
    for (const auto& [text, error] : errors)
        if (name && std::strcmp(name, text) == 0) return error;
    return EIO;
}

// Whether a call of kind `call` on `path` is to fail; errno is then set.
template <typename Path>
bool fails(const char* call, Path path) {
    const char* pattern = std::getenv("COBALTQUILL_FAIL_PATH");
    if (!isSet("COBALTQUILL_FAIL_CALL", call) || !pattern || ::fnmatch(pattern, path().c_str(), 0) != 0) return false;
    errno = chosenError();
    return true;
}

// A write that fails, half-way where asked: `half` writes the first half.
template <typename Half>
bool writeFails(int fd, Half half) {
    if (!fails("write", [fd] { return pathOf(fd); })) return false;
    if (isSet("COBALTQUILL_FAIL_HALFWAY", "1")) {
        const int error = errno;
        half();
        errno = error;
    }
    return true;
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size) {
    const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    return writeFails(fd, [&] { real(fd, data, size / 2); }) ? -1 : real(fd, data, size);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    const auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return writeFails(fd, [&] { real(fd, data, size / 2, offset); }) ? -1 : real(fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset) {
    const auto real = next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    return writeFails(fd, [&] { real(fd, data, size / 2, offset); }) ? -1 : real(fd, data, size, offset);
}

ssize_t writev(int fd, const struct iovec* vectors, int count) {
    const auto real = next<ssize_t (*)(int, const struct iovec*, int)>("writev");
    return writeFails(fd, [&] { real(fd, vectors, count / 2); }) ? -1 : real(fd, vectors, count);
}

int fsync(int fd) {
    return fails("sync", [fd] { return pathOf(fd); }) ? -1 : next<int (*)(int)>("fsync")(fd);
}

int fdatasync(int fd) {
    return fails("sync", [fd] { return pathOf(fd); }) ? -1 : next<int (*)(int)>("fdatasync")(fd);
}

int fchmod(int fd, mode_t mode) {
    return fails("chmod", [fd] { return pathOf(fd); }) ? -1 : next<int (*)(int, mode_t)>("fchmod")(fd, mode);
}

int rename(const char* from, const char* to) {
    if (fails("rename", [to] { return pathOf(AT_FDCWD, to); })) return -1;
    return next<int (*)(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    if (fails("rename", [&] { return pathOf(toFolder, to); })) return -1;
    return next<int (*)(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
    if (fails("rename", [&] { return pathOf(toFolder, to); })) return -1;
    return next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2")(fromFolder, from, toFolder,
                                                                                       to, flags);
}

int fsetxattr(int fd, const char* name, const void* value, size_t size, int flags) {
    if (fails("setxattr", [name] { return std::string(name); })) return -1;
    return next<int (*)(int, const char*, const void*, size_t, int)>("fsetxattr")(fd, name, value, size, flags);
}

int statx(int folder, const char* path, int flags, unsigned int mask, struct statx* info) {
    const int result = next<int (*)(int, const char*, int, unsigned int, struct statx*)>("statx")(folder, path, flags,
                                                                                                   mask, info);
    if (result == 0 && isSet("COBALTQUILL_NO_BIRTH_TIMES", "1")) {
        info->stx_mask &= ~STATX_BTIME;
        info->stx_btime = {};
    }
    return result;
}

}  // extern "C"
