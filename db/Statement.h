#pragma once
// One prepared SQLite statement, finalized when it goes out of scope.
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Statement {
public:
    // Prepares exactly one statement; text after it makes the statement fail.
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    QString errorText() const { return error_; }
    sqlite3_stmt* get() const { return stmt_; }

    // Binds the values to the "?" placeholders in order; their count must match.
    bool bind(const QVariantList& parameters);
    // Steps until the statement is done, calling `row` for each result row.
    template <typename RowFn> bool run(RowFn&& row);
    bool run();

    // The value of a result column: NULL gives an invalid QVariant.
    QVariant value(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    QString error_;
    int stepOnce();
    void failWithDatabaseText();
};

// A table or column name, quoted as an SQL identifier.
QString quotedName(const QString& name);

// The form a value is stored in: dates become "YYYY-MM-DD HH:MM:SS" text.
QVariant storedValue(const QVariant& value);

template <typename RowFn> bool Statement::run(RowFn&& row) {
    for (;;) {
        const int result = stepOnce();
        if (result == 1) {
            row();
            continue;
        }
        return result == 0;
    }
}

}  // namespace db
