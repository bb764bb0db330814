#pragma once
// A reading of the database on a thread of its own, with a read-only connection of its own, for a
// long pass that can run beside the caller's work. It reads what is committed. The future throws
// std::runtime_error when the file cannot be opened, and whatever `read` throws.
#include "db/Database.h"
#include <future>
#include <stdexcept>
#include <utility>

namespace db {

template <class Read> auto readApart(Read read) {
    return std::async(std::launch::async, [path = databaseFilePath(), read = std::move(read)] {
        Connection connection;
        if (!connection.connectForReading(path))
            throw std::runtime_error(("cannot read the database: " + connection.errorMessage()).toStdString());
        return read(connection);
    });
}

}  // namespace db
