#pragma once
// The connection the program keeps open to the books while it runs. It tells whether anything was
// committed between two moments (the engine's data version, asked of this one connection), and it
// keeps the write-ahead log between the program's operations, which would otherwise each fold the
// log into the file as they close. Let go of, it checkpoints the log (TRUNCATE) and closes; where
// no other connection has the file open, the engine then removes the log and its index, so that at
// rest the file is alone.
#include <QtGlobal>
#include <optional>

namespace db {

// Equal counts: nothing was committed between them, by this program or any other.
struct CommitCount {
    quint64 opening = 0;  // which opening of the kept connection counted
    qint64 version = 0;
    friend bool operator==(const CommitCount&, const CommitCount&) = default;
};

// Opens the kept connection where it is not open (or is open on another file); nothing when the
// books cannot be opened.
std::optional<CommitCount> commitCount();

// Closes the kept connection, and the window thread's (db/ConnectionInUse.h): before the file is
// replaced, and as the program ends. The next commitCount opens it again.
void letGoOfTheBooks();

}  // namespace db
