#pragma once
// Inserts many rows into one table through one prepared statement, every value bound. The
// columns are checked against the program's schema.
#include <QString>
#include <QVariant>
#include <initializer_list>

#include <memory>

struct sqlite3;

namespace db {
class Statement;
}

namespace bench {

class BulkInsert {
public:
    BulkInsert(sqlite3* db, const QString& table, std::initializer_list<const char*> columns);
    ~BulkInsert();
    BulkInsert(const BulkInsert&) = delete;
    BulkInsert& operator=(const BulkInsert&) = delete;

    // One value per column, in the order given; an invalid QVariant stores NULL.
    void row(std::initializer_list<QVariant> values);

private:
    sqlite3* db_;
    std::unique_ptr<db::Statement> statement_;
};

// Runs one statement without values; throws on failure.
void executeOrThrow(sqlite3* db, const char* sql);

}  // namespace bench
