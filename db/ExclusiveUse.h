#pragma once
// The database file held so that no other connection, of this process or another, reads or
// writes it: for as long as its files are replaced under it. Its log is folded into it first and
// gone, with the log's index, so that nothing beside it belongs to it.
#include <QString>

struct sqlite3;

namespace db {

class ExclusiveUse {
public:
    // Lets go of the program's own kept connection (OpenBooks.h), then waits as long as any
    // connection waits for a lock (two seconds) for the others to close, then gives up.
    explicit ExclusiveUse(const QString& path);
    // Lets the file go without having changed what it holds.
    ~ExclusiveUse();
    ExclusiveUse(const ExclusiveUse&) = delete;
    ExclusiveUse& operator=(const ExclusiveUse&) = delete;

    // Another connection holds the file. A missing file, or one that is no database, is held
    // by nobody: nothing can be using it.
    bool inUse() const { return inUse_; }
    // The file is held, yet its log could not be folded into it: it must not be replaced.
    bool logKept() const { return logKept_; }

private:
    sqlite3* db_ = nullptr;
    bool inUse_ = false;
    bool logKept_ = false;
};

// A journal beside books in the log's mode was begun by a switch out of the log that was cut
// short before it wrote anything the engine would roll back: the engine ignores such a journal and
// never removes it. Leaving the log has the engine write over it and remove it; the next
// connection takes the log up again. Nothing is done where another connection holds the file.
void takeUpJournalLeftBeside(const QString& path);

}  // namespace db
