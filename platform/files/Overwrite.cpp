#include "platform/files/Overwrite.h"
#include "platform/files/ReservedRoom.h"
#include <cerrno>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

// A file size limit of the process fails a write past it part-way, as a full disk would.
bool withinSizeLimit(off_t size) {
    rlimit limit {};
    return ::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || rlim_t(size) <= limit.rlim_cur;
}

bool writeAllAt(int fd, const char* data, off_t size) {
    off_t done = 0;
    while (done < size) {
        const ssize_t written = ::pwrite(fd, data + done, size_t(size - done), done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += written;
    }
    return true;
}

// The source's bytes written over the target's from its start, read through a mapping so that
// they go in one call.
bool copyOver(int target, int source, off_t size) {
    void* bytes = ::mmap(nullptr, size_t(size), PROT_READ, MAP_SHARED, source, 0);
    if (bytes == MAP_FAILED) return false;
    const bool written = writeAllAt(target, static_cast<const char*>(bytes), size);
    const int error = errno;
    ::munmap(bytes, size_t(size));
    errno = error;
    return written;
}

}  // namespace

bool makeRoomToOverwrite(int target, off_t size) {
    if (size == 0) return true;
    if (!withinSizeLimit(size)) {
        errno = EFBIG;
        return false;
    }
    return reserveRoom(target, size);
}

bool overwrite(int target, int source) {
    struct stat content {};
    if (::fstat(source, &content) != 0) return false;
    const off_t size = content.st_size;
    if (size > 0 && !copyOver(target, source, size)) return false;
    return ::ftruncate(target, size) == 0 && ::fsync(target) == 0;
}

}  // namespace platform::files
