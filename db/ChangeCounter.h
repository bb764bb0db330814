#pragma once
// The database file's change counter: the engine counts every commit into it, in the file's
// header, in the default rollback journal. Equal counts tell that nothing was committed between
// two moments, by this program or any other.
#include <QString>
#include <optional>
#include <sys/types.h>

namespace db {

// Nothing when the file cannot be read.
std::optional<quint32> changeCounter(const QString& path);

// A moment of the books: which file holds them and its change count. A restore puts another file
// in place, so two readings that saw the same moment read the same books.
struct FileMoment {
    dev_t device = 0;
    ino_t inode = 0;
    quint32 count = 0;
    friend bool operator==(const FileMoment&, const FileMoment&) = default;
};

// The moment of the file at `path`; nothing when it cannot be read.
std::optional<FileMoment> fileMoment(const QString& path);

}  // namespace db
