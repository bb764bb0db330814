#pragma once
// Whether a file is as a copy over it in place (Overwrite.h) that was cut short left it, and so
// written by nothing else since: each of its bytes is the new content's or the earlier content's
// at that place, and its length one the copy gives it on its way, the earlier length or more, up
// to the new one, or the new one once cut to it. A kill leaves a first part new, a power loss any
// blocks; anything else (another file's content copied over it, one cut shorter) was written since.
#include <optional>
#include <sys/types.h>

namespace platform::files {

// A content read from a descriptor, from `at` on, `size` bytes long.
struct HeldContent {
    int fd = -1;
    off_t at = 0;
    off_t size = 0;
};

// Whether the regular file open to read as `file` is so; nothing where a read failed, errno
// telling why.
std::optional<bool> isAsTheCopyLeftIt(int file, const HeldContent& newContent, const HeldContent& earlier);

}  // namespace platform::files
