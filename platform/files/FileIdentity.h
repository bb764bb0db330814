#pragma once
// What tells a file from any other that stands or stood under its name: its device and inode, and
// its birth time, as a file system gives the inode number of a file removed to the next file made
// (ext4 does so at once).
#include <QtGlobal>
#include <optional>
#include <sys/types.h>

namespace platform::files {

struct FileBirth {
    qint64 seconds = 0;
    quint32 nanoseconds = 0;
    friend bool operator==(const FileBirth&, const FileBirth&) = default;
};

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    std::optional<FileBirth> birth;  // none where the file system keeps none
};

// The file open as `fd`; nothing where it cannot be looked at.
std::optional<FileIdentity> identityOf(int fd);

// Whether the two are the same file, as far as can be told: nothing where either has no birth
// time and the device and inode are the same, which may then be another file's.
std::optional<bool> isSameFile(const FileIdentity& one, const FileIdentity& other);

}  // namespace platform::files
