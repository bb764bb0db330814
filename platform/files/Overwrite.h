#pragma once
// A file given new content where it stands, for a target that cannot be replaced by a rename:
// its inode, mode, owner and links stay. The target keeps every old byte until the new content
// is known to fit: within the process's file size limit and in room reserved on its disk first,
// so that a full disk cannot stop the copy half-way. Where no room can be reserved (a disk that
// cannot set room aside, such as some network folders, or one that writes every changed block
// anew, copy-on-write) the target is not touched. The content then goes over in one write (a few
// where it passes the kernel's 2 GiB a call), followed by the cut to its length and the flush:
// only a kill or a power loss inside that write, or between it and the cut where the new content
// is the shorter, leaves the target part new, part old. The caller keeps the source, and a record
// of the copy (CopyRecord.h), until the flush, so that such a copy is finished later.
#include <sys/types.h>

namespace platform::files {

// Whether `size` bytes can go over the regular file open for writing as `target`: within the file
// size limit, and in room now reserved on its disk. The target's content is not touched. False
// with errno telling why: EFBIG past the file size limit, ENOSPC where the disk has no room,
// EOPNOTSUPP where none can be reserved.
bool makeRoomToOverwrite(int target, off_t size);

// Puts the whole of the regular file open as `source` over the content of `target`, in room made
// first; true once it is on disk. False with errno telling why, the target then part new.
bool overwrite(int target, int source);

}  // namespace platform::files
