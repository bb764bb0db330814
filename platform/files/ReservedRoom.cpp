#include "platform/files/ReservedRoom.h"
#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform::files {

namespace {

// File systems that write every changed block anew. Their magic numbers, as statfs() gives them.
constexpr long kZfsMagic = 0x2fc12fc1;
constexpr long kBcachefsMagic = 0xca451a4e;

bool copiesOnWrite(int fd) {
    struct statfs disk {};
    if (::fstatfs(fd, &disk) != 0) return false;
    const long kind = long(disk.f_type);
    return kind == long(BTRFS_SUPER_MAGIC) || kind == kZfsMagic || kind == kBcachefsMagic;
}

}  // namespace

bool reserveRoom(int fd, off_t size) {
    if (copiesOnWrite(fd)) {
        errno = EOPNOTSUPP;
        return false;
    }
    int result = 0;
    while ((result = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size)) != 0 && errno == EINTR) {
    }
    if (result != 0 && errno == ENOSYS) errno = EOPNOTSUPP;
    return result == 0;
}

void releaseRoomPastEnd(int fd) {
    // Cut to its own length, a file loses the blocks past its end (ext4 and tmpfs do so even
    // where the length stays).
    struct stat info {};
    if (::fstat(fd, &info) != 0) return;
    while (::ftruncate(fd, info.st_size) != 0 && errno == EINTR) {
    }
}

}  // namespace platform::files
