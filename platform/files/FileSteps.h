#pragma once
// The small POSIX steps that the file code of this folder is made of, on names inside a folder
// held open as a descriptor, so that nothing can move the folder from under a step.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <sys/types.h>

namespace platform::files {

QByteArray native(const QString& name);

// Whether anything stands under `name`: links, FIFOs and folders count.
bool exists(int folder, const QString& name);
bool isDirectory(int folder, const QString& name);
// True when nothing stands under `name` any more.
bool removeIfPresent(int folder, const QString& name);
bool renameIn(int folder, const QString& from, const QString& to);
// Makes the folder's entries durable; false where that failed. Some folders (a FAT stick, some
// network folders) cannot be flushed, their files are: true for them.
bool flushFolder(int folder);

// Writes `name` in `folder` whole or not at all: under a temporary name made from it first,
// filled by `fill` (false where a write failed), flushed, and renamed into place. The folder is
// not flushed. False, nothing left, where a step failed.
bool writeWhole(int folder, const QString& name, const std::function<bool(int fd)>& fill);

// A new, empty file under `name`, opened for writing, made with `mode` less the umask; -1 on
// failure (EEXIST where anything stands under that name).
int createNew(int folder, const QString& name, int mode);
// `prefix` followed by a random suffix of digits and small letters, naming nothing yet.
QString unusedName(int folder, const QString& prefix);
// A new, empty file under `prefix` and a random suffix, opened for writing, made with `mode`
// less the umask (the owner's only unless asked otherwise); -1 on failure.
int createUnique(int folder, const QString& prefix, QString& created, int mode = 0600);
// Gives the file open as `fd` the owner and group of a file it is to replace. False, the file left
// as it was, where they cannot be given: a user may not give a file away, nor to a group they are
// not in. A change of owner or group clears the set-id bits, as a write does: the file takes its
// mode after both.
bool takeOwner(int fd, uid_t owner, gid_t group);

// Whether a file of `owner` may be one this user made, as far as can be told: root's files take the
// owner of the files they replace.
bool mayBeOwn(uid_t owner);
// Whether `name` is a regular file that may be one this user made; not followed where a link.
bool isOwnRegularFile(int folder, const QString& name);

// The most bytes a name in the folder may take.
long longestName(int folder);

// Whether `name` is `prefix` followed by such a suffix.
bool hasSuffixAfter(const QString& name, const QString& prefix);

// The names the folder holds, "." and ".." left out.
QStringList entryNames(int folder);

bool writeAll(int fd, const char* data, qsizetype size);

}  // namespace platform::files
