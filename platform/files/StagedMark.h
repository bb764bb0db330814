#pragma once
// The mark a file staged beside another carries while it has a hidden name: an extended attribute
// naming the record of it (BesideRecords.h). Only the program puts it there, so a file under the
// recorded name that carries it is the one the program made, where its device, inode and birth
// time cannot tell (a file system that keeps no birth times, a disk whose device number changed).
// Some file systems keep no user attributes: a file there carries none.
#include <QByteArray>
#include <QString>

namespace platform::files {

// Never carried over from the file a staged file replaces: it names a record of the program's.
extern const QByteArray kStagedMarkAttribute;

// Marks the file open as `fd` as the one recorded as `record`; false where it could not be.
bool markStaged(int fd, const QString& record);
// Whether the file open as `fd` carries the mark naming `record`.
bool isMarkedFor(int fd, const QString& record);
// Takes the mark away, once the file has taken its own name.
void unmarkStaged(int fd);

}  // namespace platform::files
