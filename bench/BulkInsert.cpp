/*
 * Builds one insert statement from a table and its column names, then binds and steps it again for
 * each row. Errors are thrown, so a caller need not test results.
 */
#include "BulkInsert.h"
#include "db/Statement.h"
#include "db/Schema.h"
#include <QStringList>
#include <sqlite3.h>
#include <stdexcept>

namespace bench {

namespace {

// Reads the connection's latest error, so it has to be called before another SQLite call on `db`
// replaces it.
[[noreturn]] void fail(sqlite3* db, const QString& what) {
    throw std::runtime_error((what + ": " + QString::fromUtf8(sqlite3_errmsg(db))).toStdString());
}

const db::TableDefinition& tableNamed(const QString& name) {
    for (const db::TableDefinition& table : db::schemaTables())
        if (table.name == name) return table;
    throw std::runtime_error("no table " + name.toStdString());
}

}  // namespace

BulkInsert::BulkInsert(sqlite3* db, const QString& table, std::initializer_list<const char*> columns)
    : db_(db) {
    const QStringList known = tableNamed(table).columnNames();
    QStringList names;
    QStringList placeholders;
    for (const char* column : columns) {
        // Names cannot be bound and go into the SQL as plain text, so a misspelt one is caught
        // here by name.
        if (!known.contains(QString::fromUtf8(column)))
            throw std::runtime_error(table.toStdString() + " has no column " + column);
        names << QString::fromUtf8(column);
        placeholders << QStringLiteral("?");
    }
    // Columns a and b of table t give "insert into t (a, b) values (?, ?)".
    statement_ = std::make_unique<db::Statement>(
        db_, QStringLiteral("insert into %1 (%2) values (%3)")
                 .arg(table, names.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))));
    if (!statement_->ok()) throw std::runtime_error(("prepare " + table + ": " + statement_->errorText()).toStdString());
}

// Defined here because the header only declares db::Statement, and unique_ptr needs the whole type
// to delete it.
BulkInsert::~BulkInsert() = default;

void BulkInsert::row(std::initializer_list<QVariant> values) {
    if (!statement_->bind(QVariantList(values)))
        throw std::runtime_error(("bind: " + statement_->errorText()).toStdString());
    if (sqlite3_step(statement_->get()) != SQLITE_DONE) fail(db_, QStringLiteral("insert"));
    // Ends this execution, so that the statement is ready to take the next row's values.
    sqlite3_reset(statement_->get());
}

void executeOrThrow(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(db, QString::fromUtf8(sql));
}

}  // namespace bench
