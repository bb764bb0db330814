#pragma once
// What the preloaded test shims share: the libc function a shim stands in front of, the path a
// call acts on, and the mode argument of an open, which is there only where the open may create a
// file.
#include <cstdarg>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace preload_shim {

template <typename Function> Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// The name in `folder` of the file open as `fd`, found by its inode; empty where it has none.
inline std::string nameIn(const std::string& folder, int fd) {
    struct stat file {};
    if (::fstat(fd, &file) != 0) return {};
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return {};
    std::string found;
    while (const dirent* entry = ::readdir(listing))
        if (entry->d_ino == file.st_ino && entry->d_name[0] != '#') found = entry->d_name;
    ::closedir(listing);
    return found;
}

// The path `fd` is open at; AT_FDCWD, the working folder. A file made with no name (O_TMPFILE)
// and named since is open at "<folder>/#<inode> (deleted)": it is told by the name it has now.
inline std::string pathOf(int fd) {
    char path[PATH_MAX];
    if (fd == AT_FDCWD) return ::getcwd(path, sizeof path) ? path : "?";
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t size = ::readlink(link.c_str(), path, sizeof path - 1);
    if (size <= 0) return "?";
    const std::string open(path, size_t(size));
    const std::string deleted = " (deleted)";
    const size_t slash = open.rfind('/');
    if (slash == std::string::npos || open.compare(slash + 1, 1, "#") != 0 || open.size() < deleted.size() ||
        open.compare(open.size() - deleted.size(), deleted.size(), deleted) != 0)
        return open;
    const std::string folder = open.substr(0, slash);
    const std::string named = nameIn(folder, fd);
    return named.empty() ? open : folder + '/' + named;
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
