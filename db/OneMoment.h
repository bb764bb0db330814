#pragma once
// Readings that see one moment of the books (ChangeCounter.h), however many of them, on however
// many connections and threads: each is read in a read transaction of its own, which tells the
// moment it read; readings that tell the same moment read the same books. A commit waits for a
// reading to end, so each stays short.
#include "db/Database.h"
#include <stdexcept>
#include <type_traits>

namespace db {

template <class Value> struct AtMoment {
    Value value;
    std::optional<FileMoment> moment;  // nothing where it cannot be told
};

// What `read()` reads through `connection`, in one read transaction. Throws what `read` throws,
// and std::runtime_error when the transaction cannot begin.
template <class Read> auto readAtOneMoment(Connection& connection, Read read) -> AtMoment<std::invoke_result_t<Read&>> {
    if (!connection.beginReading())
        throw std::runtime_error(("cannot read the database: " + connection.errorMessage()).toStdString());
    try {
        auto value = read();
        std::optional<FileMoment> moment = connection.readingMoment();
        connection.endReading();
        return {std::move(value), moment};
    } catch (...) {
        connection.endReading();
        throw;
    }
}

}  // namespace db
