#pragma once
// What the preloaded test shims share: the libc function a shim stands in front of, the path a
// call acts on, and the mode argument of an open, which is there only where the open may create a
// file.
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace preload_shim {

template <typename Function> Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// The path `fd` is open at; AT_FDCWD, the working folder.
inline std::string pathOf(int fd) {
    char path[PATH_MAX];
    if (fd == AT_FDCWD) return ::getcwd(path, sizeof path) ? path : "?";
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t size = ::readlink(link.c_str(), path, sizeof path - 1);
    return size > 0 ? std::string(path, size_t(size)) : "?";
}

// The path `name` names in the folder open as `folder`.
inline std::string pathOf(int folder, const char* name) {
    if (!name) return pathOf(folder);
    return name[0] == '/' ? name : pathOf(folder) + "/" + name;
}

inline mode_t modeOf(int flags, va_list arguments) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

}  // namespace preload_shim
