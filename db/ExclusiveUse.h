#pragma once
// The database file held so that no other connection, of this process or another, reads or
// writes it: for as long as its files are replaced under it.
#include <QString>

struct sqlite3;

namespace db {

class ExclusiveUse {
public:
    // Waits as long as any connection waits for a lock (two seconds), then gives up.
    explicit ExclusiveUse(const QString& path);
    // Lets the file go without having changed it.
    ~ExclusiveUse();
    ExclusiveUse(const ExclusiveUse&) = delete;
    ExclusiveUse& operator=(const ExclusiveUse&) = delete;

    // Another connection holds the file. A missing file, or one that is no database, is held
    // by nobody: nothing can be using it.
    bool inUse() const { return inUse_; }

private:
    sqlite3* db_ = nullptr;
    bool inUse_ = false;
};

}  // namespace db
