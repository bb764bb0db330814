#pragma once
// The small POSIX steps that the file code of this folder is made of, on names inside a folder
// held open as a descriptor, so that nothing can move the folder from under a step.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <sys/types.h>

namespace platform::files {

QByteArray native(const QString& name);

// Whether anything stands under `name`: links, FIFOs and folders count.
bool exists(int folder, const QString& name);
bool isDirectory(int folder, const QString& name);
// True when nothing stands under `name` any more.
bool removeIfPresent(int folder, const QString& name);
bool renameIn(int folder, const QString& from, const QString& to);
// Makes the folder's entries durable. Some folders (a FAT stick) cannot be flushed; their
// files are.
void flushFolder(int folder);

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

// Whether `name` is `prefix` followed by such a suffix.
bool hasSuffixAfter(const QString& name, const QString& prefix);

// The names the folder holds, "." and ".." left out.
QStringList entryNames(int folder);

bool writeAll(int fd, const char* data, qsizetype size);

}  // namespace platform::files
