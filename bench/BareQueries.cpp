#include "BareQueries.h"
#include "BindValue.h"
#include <QFile>
#include <chrono>
#include <sqlite3.h>
#include <stdexcept>

namespace bench {

namespace {

[[noreturn]] void fail(sqlite3* db, const QString& sql) {
    throw std::runtime_error((QString::fromUtf8(sqlite3_errmsg(db)) + " in: " + sql).toStdString());
}

// Prepared and bound; finalized when it goes.
class Prepared {
public:
    Prepared(sqlite3* db, const BareStep& step) : db_(db) {
        const QByteArray sql = step.sql.toUtf8();
        if (sqlite3_prepare_v2(db_, sql.constData(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
            fail(db_, step.sql);
        int index = 1;
        for (const QVariant& value : step.parameters)
            if (bindValue(statement_, index++, value) != SQLITE_OK) fail(db_, step.sql);
    }
    ~Prepared() { sqlite3_finalize(statement_); }
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;

    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

BareDatabase::BareDatabase(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (sqlite3_open_v2(name.constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db_, "pragma synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + name.toStdString());
    }
    sqlite3_busy_timeout(db_, 2000);
}

BareDatabase::~BareDatabase() { sqlite3_close(db_); }

double BareDatabase::time(const BareQueries& steps) {
    // What the columns hold is added up, so no read can be skipped.
    volatile std::size_t touched = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const BareStep& step : steps) {
        const Prepared statement(db_, step);
        sqlite3_stmt* stmt = statement.get();
        int result;
        while ((result = sqlite3_step(stmt)) == SQLITE_ROW) {
            for (int column = 0, count = sqlite3_column_count(stmt); column < count; ++column) {
                switch (sqlite3_column_type(stmt, column)) {
                case SQLITE_INTEGER: touched = touched + static_cast<std::size_t>(sqlite3_column_int64(stmt, column)); break;
                case SQLITE_FLOAT: touched = touched + static_cast<std::size_t>(sqlite3_column_double(stmt, column)); break;
                case SQLITE_TEXT:
                    touched = touched + static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)) +
                              *sqlite3_column_text(stmt, column);
                    break;
                default: break;
                }
            }
        }
        if (result != SQLITE_DONE) fail(db_, step.sql);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

QVariantList BareDatabase::column(const QString& sql, const QVariantList& parameters) {
    const Prepared statement(db_, {sql, parameters});
    QVariantList values;
    int result;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        switch (sqlite3_column_type(statement.get(), 0)) {
        case SQLITE_INTEGER: values << QVariant(qlonglong(sqlite3_column_int64(statement.get(), 0))); break;
        case SQLITE_FLOAT: values << QVariant(sqlite3_column_double(statement.get(), 0)); break;
        case SQLITE_NULL: values << QVariant(); break;
        default:
            values << QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0))));
        }
    }
    if (result != SQLITE_DONE) fail(db_, sql);
    return values;
}

}  // namespace bench
