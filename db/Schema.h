#pragma once
// The 42 tables of the database file, in creation order, with their columns in binding
// order: some readers fetch columns by position from "select *".
#include <QString>
#include <QStringList>
#include <QVector>

namespace db {

enum class ColumnType { Key, Integer, Varchar, Double, Date, Boolean };

struct ColumnDefinition {
    QString name;
    ColumnType type;
};

struct TableDefinition {
    QString name;
    QVector<ColumnDefinition> columns;

    QStringList columnNames() const;
    // "create table T(key integer PRIMARY KEY, a varchar, ...)", no semicolon.
    QString createStatement() const;
};

// The type word a column is declared with ("integer PRIMARY KEY", "varchar", "date" ...).
QString typeWord(ColumnType type);

const QVector<TableDefinition>& schemaTables();

struct SchemaStatement {
    QString table;
    QString sql;
};

// One create statement per table, in creation order.
QVector<SchemaStatement> schemaStatements();

}  // namespace db
