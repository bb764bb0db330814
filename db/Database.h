#pragma once
// Data access over the single database file (db/ConnectionInUse.h: which connection an operation uses).
// Every value is a bound parameter; no SQL text is ever joined with a value.
#include "platform/Decimal.h"
#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

struct sqlite3;

namespace platform {
class InternedTexts;
class Utf8Texts;
}

namespace db {

// Data folder, database file and logo paths, derived anew on each call.
QString dataFolderPath();     // $XDG_CONFIG_HOME/Cobaltquill Data
QString databaseFilePath();   // .../CobaltquillDatabase.rsd
QString logoFilePath();       // .../logo.tif
bool dataFolderExists();      // a file of that name counts too
// The files that together are the stored state, by their names in the data folder and in a backup.
QStringList dataFileNames();

// One field value: NULL reads as "" / 0 / invalid date.
class Field {
public:
    Field() = default;
    explicit Field(QVariant value) : value_(std::move(value)) {}
    QString stringValue() const;
    int integerValue() const;
    long long int64Value() const;
    double doubleValue() const;
    // An exact decimal (an amount, a quantity): a stored number as typed, or the decimal text of
    // an exact sum (db/ExactSums.h); NULL reads as 0.
    platform::Decimal decimalValue() const;
    QDateTime dateValue() const;   // stored text "YYYY-MM-DD HH:MM:SS"; invalid when NULL
    bool isNull() const { return !value_.isValid() || value_.isNull(); }
    const QVariant& raw() const { return value_; }
private:
    QVariant value_;
};

class Connection;
class Statement;

// The current row of a select stepped by Connection::forEachRow, read by 0-based position in the
// select list, each value as a record set's field reads it.
class RowReader {
public:
    explicit RowReader(const Statement& statement) : statement_(statement) {}
    Field field(int position) const;
    // Without a field in between, for the columns of thousands of rows: a key stored as an
    // integer (nothing for any other value), and a number (NULL reads as 0).
    std::optional<long long> key(int position) const;
    double number(int position) const;
    // As Field::decimalValue reads it.
    platform::Decimal decimal(int position) const;
    // A text value's UTF-8 bytes, valid until the next row; a null view for any other value.
    QByteArrayView text(int position) const;
    // Any value as a field's stringValue reads it, a text straight from its bytes.
    QString string(int position) const;
    // The same, appended as UTF-8 to `texts`.
    void appendText(int position, platform::Utf8Texts& texts) const;
    void appendText(int position, platform::InternedTexts& texts) const;
    // The day of a stored date, read from its bytes; invalid for anything else.
    QDate day(int position) const;
private:
    const Statement& statement_;
};

// All rows of a select, held in memory (the statement is finished when select returns),
// with a cursor on the first row. Writes go through the connection that selected it,
// which must still be open.
class RecordSet {
public:
    bool eof() const { return row_ >= rows_.size(); }
    void moveNext();
    int rowCount() const { return rows_.size(); }
    // By name: case-insensitive; "table.column" and bare "column" both find a qualified item.
    // Throws std::runtime_error when the result has no such column. Past the last row a
    // field reads as NULL.
    Field field(const QString& name) const;
    // The same for a name written in the code: a list of thousands of rows reads it without a
    // new string on every row.
    Field field(const char* name) const;
    Field idxField(int position) const;  // 1-based, select-list order; throws when out of range
    bool hasField(const QString& name) const;

    // Edit/update/delete the current row: only for a select from one table, whose rows
    // the set keys by rowid (Connection::select adds it without showing it as a field).
    void edit();
    void setField(const QString& name, const QVariant& value);  // between edit() and update()
    bool update();        // writes the changed fields; durable when it returns
    bool deleteRecord();  // durable when it returns

private:
    friend class Connection;
    struct Column {
        QString name;    // as the result names it
        QString table;   // table the value comes from; empty for expressions
        QString origin;  // column of that table; empty for expressions
    };
    Connection* connection_ = nullptr;
    QString table_;  // set when the rows carry their rowid
    QVector<Column> columns_;
    QVector<QVector<QVariant>> rows_;
    QVector<long long> rowids_;
    QSet<int> deletedRows_;
    int row_ = 0;
    bool editing_ = false;
    QHash<int, QVariant> changes_;
    int columnIndex(const QString& name) const;  // -1 when absent
    int requireColumn(const QString& name) const;
    bool writableRow() const;
};

// A new row: column names matched to the table without regard to case; unset columns stay NULL.
class Record {
public:
    void column(const QString& name, const QString& value) { set(name, value); }
    void integerColumn(const QString& name, long long value) { set(name, value); }
    void doubleColumn(const QString& name, double value) { set(name, value); }
    void dateColumn(const QString& name, const QDateTime& value);
    void set(const QString& name, const QVariant& value);  // replaces an earlier value of that column
    const QVector<QPair<QString, QVariant>>& values() const { return values_; }
private:
    QVector<QPair<QString, QVariant>> values_;
};

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the database file read-write without creating it, and probes it with one query.
    // Only a regular file is opened, never through a symbolic link, and it is made owner-only.
    // Every connection uses the write-ahead log (a file in the rollback journal's mode is turned
    // to it), each commit flushed to disk.
    bool connect();
    bool connect(const QString& path);
    // The same for reading only: for a reader on a thread of its own, which uses it there alone.
    // It can write nothing, yet it may be the connection that folds the log into the file as it
    // closes (see close).
    bool connectForReading(const QString& path);
    // Creates the file (mode 0600) and connects to it (first run only).
    bool createDatabaseFile();
    bool createDatabaseFile(const QString& path);
    bool isOpen() const { return db_ != nullptr; }

    // Runs a select with bound parameters ("?" placeholders). Throws std::runtime_error
    // when the statement cannot run.
    RecordSet select(const QString& sql, const QVariantList& parameters = {});
    // Steps through the rows of a select without keeping them, for lists of thousands of rows:
    // `row` reads the current row and must not use the database; the statement is finished when
    // this returns. Throws std::runtime_error when the statement cannot run.
    void forEachRow(const QString& sql, const QVariantList& parameters, const std::function<void(const RowReader&)>& row);
    // Reads IdxField 1 of an aggregate select; NULL (no rows) reads 0.
    long long scalarInteger(const QString& sql, const QVariantList& parameters = {});
    double scalarDouble(const QString& sql, const QVariantList& parameters = {});
    // The same as an exact decimal: an exactSum or a stored value (Field::decimalValue).
    platform::Decimal scalarDecimal(const QString& sql, const QVariantList& parameters = {});
    // MAX(key) and MIN(key) of a table column as they stand; an empty table reads 0.
    // Names are checked against the database; an unknown one throws std::runtime_error.
    long long highestKey(const QString& table, const QString& column);
    long long lowestKey(const QString& table, const QString& column);
    // The key of a new row, MAX(key)+1 or MIN(key)-1: taken only inside the write transaction
    // (begin) that inserts the row, so that no other copy of the program can take the same
    // number before the row is in. Outside one they throw std::logic_error.
    long long nextKey(const QString& table, const QString& column);
    long long previousKey(const QString& table, const QString& column);

    bool insertRecord(const QString& table, const Record& record);  // durable when it returns
    // Runs a statement without result (schema creation only); sets the error state on failure.
    bool execute(const QString& sql, const QVariantList& parameters = {});

    // Multi-row writes that belong together.
    bool begin();
    bool commit();    // true, and nothing done, outside a transaction
    void rollback();
    bool inTransaction() const;

    // Reads that see one moment of the books, however long they last: the read transaction begins
    // at once, and the write-ahead log keeps what it sees whole, whatever is committed meanwhile,
    // until endReading. It holds no writer.
    bool beginReading();
    void endReading();

    // Writes the books, as one moment of them, into the existing empty file `path` with the engine's
    // online backup, some pages at a time: a database of its own with no log beside it, durable
    // when this answers 0. After each step `goOn` is told the pages copied of all; false stops the
    // copy. Answers 0, or the errno of the step that failed (ECANCELED where `goOn` stopped it);
    // a copy that failed leaves nothing of the engine's beside `path`.
    int backUpInto(const QString& path, const std::function<bool(int copied, int total)>& goOn = {});

    // Set by any failed statement since connect; the database's own text. Every failure is also
    // logged ("cobaltquill.database") when it happens.
    bool error() const { return !errorMessage_.isEmpty(); }
    QString errorMessage() const { return errorMessage_; }
    // The last write failed because another writer (another copy of the program saving) held the
    // books past the wait: nothing was written, and the same write may be tried again.
    bool busy() const { return busy_; }
    // For the next operation on a connection kept open: no failure of an earlier one shows.
    void forgetLastFailure() {
        errorMessage_.clear();
        busy_ = false;
    }
    // The last connection to the file closed anywhere folds the log into the file and removes it
    // with its index (the engine's own checkpoint at close), so that at rest the file is alone.
    void close();
    // Whether the database holds a table of that name, in any letter case.
    bool hasTable(const QString& name) const { return !tableName(name).isEmpty(); }

private:
    friend class RecordSet;
    sqlite3* db_ = nullptr;
    QString errorMessage_;
    bool busy_ = false;
    bool writing_ = false;        // a write is under way: its wait for the books is shown
    qint64 waitStarted_ = -1;     // when the wait for the lock that another holds began, in ms
    static int waitForLock(void* connection, int tries);
    enum class Use { Writing, Reading };
    bool open(const QString& path, Use use);
    bool useWriteAheadLog();
    void fail(const QString& message);
    void failWithDatabaseText();
    bool write(const QString& sql, const QVariantList& parameters);
    QString tableName(const QString& name) const;                   // schema spelling, or empty
    QStringList tableColumns(const QString& table) const;           // schema spelling, in order
    QString requireTable(const QString& name);
    QString requireColumn(const QString& table, const QString& name);
    long long extremeKey(const QString& function, const QString& table, const QString& column);
    void requireWriteTransaction();
};

// What the window thread shows while a write of its waits for the books another writer holds:
// `waiting` is called every few milliseconds with how long the write has waited, inside the
// engine's call (it may show and paint a window, but take no event), `ended` once the write stops
// waiting. A write on the window thread waits up to kWindowWriteWaitMs, any other wait for a lock
// two seconds.
struct WriteWaitShown {
    std::function<void(qint64 waitedMs)> waiting;
    std::function<void()> ended;
};
inline constexpr qint64 kWindowWriteWaitMs = 5000;
// Set once, on the window thread, before the first connection opens.
void showWhileWritesWait(WriteWaitShown shown);

// Runs `work` inside one transaction: commits when it returns true, rolls back and
// returns false when it returns false, the commit fails, or it throws (rethrown).
bool inTransaction(Connection& connection, const std::function<bool()>& work);

}  // namespace db
