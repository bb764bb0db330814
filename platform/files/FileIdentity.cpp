/*
 * Takes device, inode and birth time from one statx call on an open descriptor, and compares two
 * such readings in three answers: same, different, or not to be told.
 */
#include "platform/files/FileIdentity.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace platform::files {

std::optional<FileIdentity> identityOf(int fd) {
    struct statx info {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &info) != 0) return std::nullopt;
    FileIdentity identity;
    identity.device = makedev(info.stx_dev_major, info.stx_dev_minor);
    identity.inode = info.stx_ino;
    // The mask tells whether a birth time was filled in.
    if (info.stx_mask & STATX_BTIME) identity.birth = FileBirth{info.stx_btime.tv_sec, info.stx_btime.tv_nsec};
    return identity;
}

std::optional<bool> isSameFile(const FileIdentity& one, const FileIdentity& other) {
    if (one.device != other.device || one.inode != other.inode) return false;
    if (!one.birth || !other.birth) return std::nullopt;
    return *one.birth == *other.birth;
}

}  // namespace platform::files
