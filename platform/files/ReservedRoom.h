#pragma once
// Room on a file's disk taken before the file is written over, so that a full disk is met before
// any byte of it changes: its blocks allocated, its length and content left as they are. Where no
// room can be reserved (a disk that cannot set room aside, such as some network folders, or one
// that writes every changed block anew, copy-on-write, where room reserved past the file's end
// leaves the blocks written over without room of their own) nothing is taken.
#include <sys/types.h>

namespace platform::files {

// Takes room for the first `size` bytes of the regular file open for writing as `fd`; false with
// errno telling why: ENOSPC where the disk has no room, EDQUOT where the user's quota is used
// up, EOPNOTSUPP where none can be reserved.
bool reserveRoom(int fd, off_t size);

// Gives back what was reserved past the file's end, its length and content left as they are.
// Where the disk refuses, the room stays taken until the file is next written over: the file is
// as it was either way, so there is nothing to undo and nothing to tell.
void releaseRoomPastEnd(int fd);

}  // namespace platform::files
