/*
 * Runs SQL on a connection of its own, either timing a list of statements or collecting one column
 * of a select. Failures to open, prepare, bind or step surface as std::runtime_error, for a
 * statement with its SQL in the text.
 */
#include "BareQueries.h"
#include "db/ExactSums.h"
#include "db/Statement.h"
#include <QFile>
#include <chrono>
#include <sqlite3.h>
#include <stdexcept>

namespace bench {

namespace {

[[noreturn]] void fail(const QString& error, const QString& sql) {
    throw std::runtime_error((error + " in: " + sql).toStdString());
}

// Prepared and bound, or thrown.
void prepare(db::Statement& statement, const BareStep& step) {
    if (!statement.ok() || !statement.bind(step.parameters)) fail(statement.errorText(), step.sql);
}

}  // namespace

BareDatabase::BareDatabase(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // The calls run in this order and stop at the first failure, so the later two have an open
    // handle to work on.
    if (sqlite3_open_v2(name.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
        sqlite3_exec(db_, "pragma synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        !db::addExactSums(db_)) {
        // The destructor does not run when a constructor throws, so the handle is closed here;
        // SQLite accepts a null one.
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + name.toStdString());
    }
    // A locked database is retried for up to 2000 milliseconds before SQLite reports it busy.
    sqlite3_busy_timeout(db_, 2000);
}

BareDatabase::~BareDatabase() { sqlite3_close(db_); }

double BareDatabase::time(const BareQueries& steps) {
    // What the columns hold is added up, so no read can be skipped.
    volatile std::size_t touched = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const BareStep& step : steps) {
        // Prepared and bound inside the timed stretch, so the result includes that cost as well as
        // stepping and reading.
        db::Statement statement(db_, step.sql);
        prepare(statement, step);
        sqlite3_stmt* stmt = statement.get();
        int result;
        while ((result = sqlite3_step(stmt)) == SQLITE_ROW) {
            for (int column = 0, count = sqlite3_column_count(stmt); column < count; ++column) {
                switch (sqlite3_column_type(stmt, column)) {
                case SQLITE_INTEGER: touched = touched + static_cast<std::size_t>(sqlite3_column_int64(stmt, column)); break;
                case SQLITE_FLOAT: touched = touched + static_cast<std::size_t>(sqlite3_column_double(stmt, column)); break;
                // The length and the first byte are both used; an empty text still has its closing
                // zero byte to read.
                case SQLITE_TEXT:
                    touched = touched + static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)) +
                              *sqlite3_column_text(stmt, column);
                    break;
                default: break;
                }
            }
        }
        // The loop ends on anything but a row, so an error in the middle of a select shows up
        // here.
        if (result != SQLITE_DONE) fail(QString::fromUtf8(sqlite3_errmsg(db_)), step.sql);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

QVariantList BareDatabase::column(const QString& sql, const QVariantList& parameters) {
    db::Statement statement(db_, sql);
    prepare(statement, {sql, parameters});
    QVariantList values;
    if (!statement.run([&] { values << statement.value(0); })) fail(statement.errorText(), sql);
    return values;
}

}  // namespace bench
