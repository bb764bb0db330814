#pragma once
// The connection an operation uses. The window thread's operations share one, kept open between
// them: opening a connection sets up the log and the settings each time, which costs more than a
// look-up. Each use of it starts with no failure of an earlier use recorded and, once the last use
// in progress ends, leaves nothing open: a transaction it left is rolled back. The kept connection
// is opened again where the file it holds is no longer the one named (moved, replaced, another
// data folder). Off the window thread a use has a connection of its own, closed as it ends.
#include "db/Database.h"
#include <cstddef>
#include <memory>

namespace db {

class ConnectionInUse {
public:
    ConnectionInUse() = default;
    // Opened for writing on the database file; empty where it cannot be (the reason is logged).
    static ConnectionInUse open();
    ~ConnectionInUse();
    ConnectionInUse(ConnectionInUse&& other) noexcept;
    ConnectionInUse& operator=(ConnectionInUse&& other) noexcept;
    ConnectionInUse(const ConnectionInUse&) = delete;
    ConnectionInUse& operator=(const ConnectionInUse&) = delete;

    explicit operator bool() const { return connection_ != nullptr; }
    friend bool operator==(const ConnectionInUse& use, std::nullptr_t) { return !use; }
    Connection* get() const { return connection_; }
    Connection* operator->() const { return connection_; }
    Connection& operator*() const { return *connection_; }
    // Ends this use now.
    void reset() { release(); }

private:
    void release();
    Connection* connection_ = nullptr;
    std::unique_ptr<Connection> own_;  // off the window thread
};

// Closes the window thread's kept connection, now where no operation uses it, else as the last
// use ends: before the file is replaced, and as the program ends.
void closeKeptConnection();

}  // namespace db
