// Preloaded into a child process: the file COBALTQUILL_SWAP_FILE names is swapped for the FIFO
// COBALTQUILL_SWAP_FIFO names (renamed over it, on the same disk) the moment the process has
// looked at the file by name, or is about to open it: a FIFO put in its place between the check
// and the open. The file's folder may take no new file (its write bits taken away, marked
// immutable for root): it is opened up for the swap alone.
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "PreloadShim.h"

namespace {

bool swapped = false;

using preload_shim::modeOf;
using preload_shim::next;

// Whether `name` is the file to swap, by its last part: the process names it inside its folder.
bool isTheFile(const char* name) {
    const char* file = std::getenv("COBALTQUILL_SWAP_FILE");
    if (!file || !name) return false;
    const char* slash = std::strrchr(file, '/');
    return std::strcmp(name, slash ? slash + 1 : file) == 0 || std::strcmp(name, file) == 0;
}

// The folder's immutable mark set or cleared, where it has one.
void markImmutable(int folder, bool on, int flags) {
    int marked = on ? flags : flags & ~FS_IMMUTABLE_FL;
    ::ioctl(folder, FS_IOC_SETFLAGS, &marked);
}

void swapForFifo() {
    if (swapped) return;
    swapped = true;
    const std::string file = std::getenv("COBALTQUILL_SWAP_FILE");
    const std::string folder = file.substr(0, file.rfind('/'));
    struct stat before {};
    ::stat(folder.c_str(), &before);
    const int held = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    const bool immutable = held >= 0 && ::ioctl(held, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_IMMUTABLE_FL);
    if (immutable) markImmutable(held, false, flags);
    ::chmod(folder.c_str(), 0755);
    next<int (*)(const char*, const char*)>("rename")(std::getenv("COBALTQUILL_SWAP_FIFO"), file.c_str());
    ::chmod(folder.c_str(), before.st_mode & 07777);
    if (immutable) markImmutable(held, true, flags);
    if (held >= 0) ::close(held);
}

}  // namespace

extern "C" {

int fstatat(int folder, const char* name, struct stat* info, int flags) {
    const int result = next<int (*)(int, const char*, struct stat*, int)>("fstatat")(folder, name, info, flags);
    if (isTheFile(name)) swapForFifo();
    return result;
}

int fstatat64(int folder, const char* name, struct stat64* info, int flags) {
    const int result = next<int (*)(int, const char*, struct stat64*, int)>("fstatat64")(folder, name, info, flags);
    if (isTheFile(name)) swapForFifo();
    return result;
}

int openat(int folder, const char* name, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    if (isTheFile(name)) swapForFifo();
    return next<int (*)(int, const char*, int, ...)>("openat")(folder, name, flags, mode);
}

int openat64(int folder, const char* name, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    if (isTheFile(name)) swapForFifo();
    return next<int (*)(int, const char*, int, ...)>("openat64")(folder, name, flags, mode);
}

}  // extern "C"
