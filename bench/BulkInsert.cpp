#include "BulkInsert.h"
#include "BindValue.h"
#include "db/Schema.h"
#include <QStringList>
#include <sqlite3.h>
#include <stdexcept>

namespace bench {

namespace {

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
    : db_(db), columns_(static_cast<int>(columns.size())) {
    const QStringList known = tableNamed(table).columnNames();
    QStringList names;
    QStringList placeholders;
    for (const char* column : columns) {
        if (!known.contains(QString::fromUtf8(column)))
            throw std::runtime_error(table.toStdString() + " has no column " + column);
        names << QString::fromUtf8(column);
        placeholders << QStringLiteral("?");
    }
    const QByteArray sql = QStringLiteral("insert into %1 (%2) values (%3)")
                               .arg(table, names.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")))
                               .toUtf8();
    if (sqlite3_prepare_v2(db_, sql.constData(), -1, &statement_, nullptr) != SQLITE_OK) fail(db_, "prepare " + table);
}

BulkInsert::~BulkInsert() { sqlite3_finalize(statement_); }

void BulkInsert::row(std::initializer_list<QVariant> values) {
    if (static_cast<int>(values.size()) != columns_) throw std::runtime_error("wrong number of values");
    int index = 1;
    for (const QVariant& value : values)
        if (bindValue(statement_, index++, value) != SQLITE_OK) fail(db_, QStringLiteral("bind"));
    if (sqlite3_step(statement_) != SQLITE_DONE) fail(db_, QStringLiteral("insert"));
    sqlite3_reset(statement_);
}

void executeOrThrow(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(db, QString::fromUtf8(sql));
}

}  // namespace bench
