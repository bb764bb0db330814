#pragma once
// The yardstick of an action: the SQLite statements it needs, run through the C API alone on
// a connection of their own, every row stepped and every column read.
#include <QString>
#include <QVariantList>
#include <QVector>

struct sqlite3;

namespace bench {

struct BareStep {
    QString sql;
    QVariantList parameters;
};
using BareQueries = QVector<BareStep>;

class BareDatabase {
public:
    // Read-write, with the program's threading mode, durability (synchronous FULL), busy timeout
    // and SQL functions.
    explicit BareDatabase(const QString& path);
    ~BareDatabase();
    BareDatabase(const BareDatabase&) = delete;
    BareDatabase& operator=(const BareDatabase&) = delete;

    // Runs the steps in order; the seconds they took. Throws on a failed statement.
    double time(const BareQueries& steps);
    // The first column of every row of one select, as the test of a plan needs them.
    QVariantList column(const QString& sql, const QVariantList& parameters = {});

private:
    sqlite3* db_ = nullptr;
};

}  // namespace bench
