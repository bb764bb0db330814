// Preloaded into a child process: every fallocate() fails, allocating nothing, with the errno
// COBALTQUILL_ALLOCATION_ERROR names: ENOSPC, as on a full disk (the default), EDQUOT, as where
// the user's disk quota is used up, or EOPNOTSUPP, as on a disk that cannot set room aside (some
// network folders).
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>

namespace {

int refusal() {
    const char* name = std::getenv("COBALTQUILL_ALLOCATION_ERROR");
    if (name && std::strcmp(name, "EOPNOTSUPP") == 0) return EOPNOTSUPP;
    return name && std::strcmp(name, "EDQUOT") == 0 ? EDQUOT : ENOSPC;
}

}  // namespace

extern "C" {

int fallocate(int, int, off_t, off_t) {
    errno = refusal();
    return -1;
}

int fallocate64(int, int, off64_t, off64_t) {
    errno = refusal();
    return -1;
}

}  // extern "C"
