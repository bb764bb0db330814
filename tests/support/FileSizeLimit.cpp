#include "FileSizeLimit.h"
#include "PreloadShim.h"
#include <QFile>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <fnmatch.h>
#include <mutex>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/uio.h>
#include <vector>

namespace {

using preload_shim::next;

std::atomic<bool> limited{false};
std::mutex limitMutex;
std::string limitPattern;  // under limitMutex
off_t limitBytes = 0;      // under limitMutex

// The size the file open as `fd` may not pass, where it is limited.
std::optional<off_t> limitOf(int fd) {
    if (!limited.load()) return std::nullopt;
    const std::string path = preload_shim::pathOf(fd);
    const std::lock_guard lock(limitMutex);
    if (::fnmatch(limitPattern.c_str(), path.c_str(), 0) != 0) return std::nullopt;
    return limitBytes;
}

// Where a write to `fd` begins: at its end for a file opened to append to.
off_t writtenAt(int fd) {
    struct stat info {};
    if ((::fcntl(fd, F_GETFL) & O_APPEND) && ::fstat(fd, &info) == 0) return info.st_size;
    return ::lseek(fd, 0, SEEK_CUR);
}

// How many of `size` bytes written at `offset` may go, or -1 with errno EFBIG for none.
ssize_t allowed(int fd, off_t offset, size_t size) {
    const std::optional<off_t> bytes = limitOf(fd);
    if (!bytes || size == 0) return ssize_t(size);
    if (offset >= *bytes) {
        errno = EFBIG;
        return -1;
    }
    return ssize_t(std::min<off_t>(off_t(size), *bytes - offset));
}

bool grows(int fd, off_t length) {
    const std::optional<off_t> bytes = limitOf(fd);
    if (!bytes || length <= *bytes) return false;
    errno = EFBIG;
    return true;
}

}  // namespace

namespace testing_support {

FileSizeLimit::FileSizeLimit(const QString& pattern, off_t bytes) {
    const std::lock_guard lock(limitMutex);
    limitPattern = QFile::encodeName(pattern).toStdString();
    limitBytes = bytes;
    limited = true;
}

FileSizeLimit::~FileSizeLimit() { limited = false; }

}  // namespace testing_support

extern "C" {

ssize_t write(int fd, const void* data, size_t size) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    const ssize_t going = limited.load() ? allowed(fd, writtenAt(fd), size) : ssize_t(size);
    return going < 0 ? -1 : real(fd, data, size_t(going));
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    const ssize_t going = allowed(fd, offset, size);
    return going < 0 ? -1 : real(fd, data, size_t(going), offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    const ssize_t going = allowed(fd, offset, size);
    return going < 0 ? -1 : real(fd, data, size_t(going), offset);
}

ssize_t writev(int fd, const struct iovec* vectors, int count) {
    static const auto real = next<ssize_t (*)(int, const struct iovec*, int)>("writev");
    if (!limited.load()) return real(fd, vectors, count);
    size_t size = 0;
    for (int at = 0; at < count; ++at) size += vectors[at].iov_len;
    ssize_t going = allowed(fd, writtenAt(fd), size);
    if (going < 0) return -1;
    // What fits, cut where the room ends.
    std::vector<iovec> fitting;
    for (int at = 0; at < count && going > 0; ++at) {
        const size_t part = std::min(vectors[at].iov_len, size_t(going));
        fitting.push_back({vectors[at].iov_base, part});
        going -= ssize_t(part);
    }
    return real(fd, fitting.data(), int(fitting.size()));
}

// Room reserved past the limit is refused even where the length stays, as the program checks a
// limit before it reserves.
int fallocate(int fd, int mode, off_t offset, off_t length) {
    static const auto real = next<int (*)(int, int, off_t, off_t)>("fallocate");
    return grows(fd, offset + length) ? -1 : real(fd, mode, offset, length);
}

int fallocate64(int fd, int mode, off64_t offset, off64_t length) {
    static const auto real = next<int (*)(int, int, off64_t, off64_t)>("fallocate64");
    return grows(fd, offset + length) ? -1 : real(fd, mode, offset, length);
}

int ftruncate(int fd, off_t length) {
    static const auto real = next<int (*)(int, off_t)>("ftruncate");
    return grows(fd, length) ? -1 : real(fd, length);
}

int ftruncate64(int fd, off64_t length) {
    static const auto real = next<int (*)(int, off64_t)>("ftruncate64");
    return grows(fd, length) ? -1 : real(fd, length);
}

}  // extern "C"
