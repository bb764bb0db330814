#include "db/OpenBooks.h"
#include "db/ConnectionInUse.h"
#include "db/Database.h"
#include <memory>
#include <mutex>
#include <stdexcept>

namespace db {

namespace {

struct Kept {
    std::mutex mutex;
    std::unique_ptr<Connection> connection;
    QString path;
    quint64 openings = 0;
};

Kept& kept() {
    static Kept books;
    return books;
}

// With the mutex held.
void letGo(Kept& books) {
    if (!books.connection) return;
    // No wait for another program's readers: the log they still read stays for them to fold.
    if (books.connection->execute(QStringLiteral("pragma busy_timeout = 0")))
        books.connection->execute(QStringLiteral("pragma wal_checkpoint(TRUNCATE)"));
    books.connection.reset();
}

}  // namespace

std::optional<CommitCount> commitCount() {
    Kept& books = kept();
    const std::lock_guard lock(books.mutex);
    const QString path = databaseFilePath();
    if (books.connection && books.path != path) letGo(books);
    if (!books.connection) {
        auto connection = std::make_unique<Connection>();
        if (!connection->connectForReading(path)) return std::nullopt;
        books.connection = std::move(connection);
        books.path = path;
        ++books.openings;
    }
    try {
        return CommitCount{books.openings, books.connection->scalarInteger(QStringLiteral("pragma data_version"))};
    } catch (const std::runtime_error&) {
        letGo(books);
        return std::nullopt;
    }
}

void letGoOfTheBooks() {
    // Closed first, so that the checkpoint's connection is the last and removes the log.
    closeKeptConnection();
    Kept& books = kept();
    const std::lock_guard lock(books.mutex);
    letGo(books);
}

}  // namespace db
