/*
 * Opens the database through SQLite and carries the statements of a Connection to it. open runs a
 * fixed series of steps, and a step that fails records its text and leaves the handle closed, so
 * db_ stays set only after full success. select throws on failure, while insertRecord and execute
 * answer false through write; the reason goes into errorMessage_ by way of fail. While another
 * connection holds a lock, SQLite calls waitForLock, which uses writing_ and waitStarted_ to
 * decide how long to wait and whether to show it.
 */
#include "db/Database.h"
#include "db/DatabaseFile.h"
#include "db/DatabaseLog.h"
#include "db/ExactSums.h"
#include "db/SafeSettings.h"
#include "db/SelectWithRowid.h"
#include "db/Statement.h"
#include "platform/threads/WindowThread.h"
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <stdexcept>
#include <unistd.h>

namespace db {

Q_LOGGING_CATEGORY(lcDatabase, "cobaltquill.database")

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

namespace {

// Before the engine starts: it keeps no statistics of its memory, which it would count under one
// lock for every connection, and readers on threads of their own would wait on each other.
void configureEngineOnce() {
    // The static makes this run once, even when threads open connections together. SQLite takes
    // this setting only before it is initialised; a later call is refused, and the result is
    // ignored because then only the statistics stay on.
    static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    Q_UNUSED(configured);
}

// Any wait for a lock but a write's on the window thread.
constexpr qint64 kWaitMs = 2000;

WriteWaitShown& shownWhileWritesWait() {
    static WriteWaitShown shown;
    return shown;
}

// A steady clock, so changing the system time neither cuts a wait short nor stretches it.
qint64 nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void showWhileWritesWait(WriteWaitShown shown) { shownWhileWritesWait() = std::move(shown); }

Connection::Connection() = default;

Connection::~Connection() { close(); }

bool Connection::connect() { return connect(databaseFilePath()); }

bool Connection::connect(const QString& path) { return open(path, Use::Writing); }

bool Connection::connectForReading(const QString& path) { return open(path, Use::Reading); }

bool Connection::createDatabaseFile() { return createDatabaseFile(databaseFilePath()); }

bool Connection::createDatabaseFile(const QString& path) {
    if (!QFileInfo::exists(path)) {
        // Made here, owner-only, before the database opens it: its journals take its mode.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              0600);
        // O_EXCL makes creation fail if the name appeared after the check above, so a file made
        // meanwhile by another program is not taken for a new one.
        if (fd < 0) {
            close();
            errorMessage_.clear();
            fail(systemError());
            return false;
        }
        ::close(fd);
    }
    return open(path, Use::Writing);
}

// The order matters: the old handle goes first, the lock handler is in place before the first
// query, and query_only comes last because the switch to the write-ahead log may have to write to
// the file.
bool Connection::open(const QString& path, Use use) {
    configureEngineOnce();
    close();
    errorMessage_.clear();
    const QByteArray name = QFile::encodeName(path);
    {
        const DatabaseFile file(name);
        if (!file.error().isEmpty()) {
            fail(file.error());
            return false;
        }
        // Each connection serves one operation on one thread at a time: the engine need not lock it
        // on every call. A reading opens the file read-write too (query_only keeps it from
        // writing): the last connection to close folds the log into the file, which a read-only
        // one cannot do.
        const int opened = sqlite3_open_v2(name.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        // SQLite may fall back to a read-only handle when the file's permissions refuse writing
        // and still answer SQLITE_OK, so that is asked separately. The error text is read before
        // close, which drops the handle holding it.
        if (opened != SQLITE_OK || sqlite3_db_readonly(db_, "main") == 1) {
            fail(opened == SQLITE_OK ? QStringLiteral("the database file is read-only")
                                     : QString::fromUtf8(sqlite3_errmsg(db_)));
            close();
            return false;
        }
        if (!file.stillNamedBy(name)) {
            fail(QStringLiteral("the database file was replaced while it was opened"));
            close();
            return false;
        }
    }
    if (!applySafeSettings(db_) || !addExactSums(db_)) {
        failWithDatabaseText();
        close();
        return false;
    }
    sqlite3_busy_handler(db_, &Connection::waitForLock, this);
    // The probe reads the header, so a file that is no database fails here, untouched.
    Statement probe(db_, QStringLiteral("select count(*) from sqlite_master"));
    if (!probe.ok() || !probe.run()) {
        fail(probe.errorText());
        close();
        return false;
    }
    if (!useWriteAheadLog()) {
        close();
        return false;
    }
    if (sqlite3_exec(db_, "pragma synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        (use == Use::Reading && sqlite3_exec(db_, "pragma query_only = 1", nullptr, nullptr, nullptr) != SQLITE_OK)) {
        failWithDatabaseText();
        close();
        return false;
    }
    return true;
}

bool Connection::useWriteAheadLog() {
    // Persistent in the file: only the first connection to an older file turns it.
    Statement mode(db_, QStringLiteral("pragma journal_mode = WAL"));
    QString turned;
    if (!mode.ok() || !mode.run([&] { turned = mode.value(0).toString(); })) {
        fail(mode.errorText());
        return false;
    }
    if (turned.compare(QStringLiteral("wal"), Qt::CaseInsensitive) == 0) return true;
    fail(QStringLiteral("the database file cannot use the write-ahead log"));
    return false;
}

void Connection::close() {
    if (!db_) return;
    // close_v2 accepts a handle with unfinished statements and frees it once the last is
    // finalised. open relies on this when it closes while its local probe is still in scope.
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void Connection::fail(const QString& message) {
    // An empty text is replaced because error() tells a failure by errorMessage_ not being empty.
    errorMessage_ = message.isEmpty() ? QStringLiteral("unknown database error") : message;
    qCWarning(lcDatabase).noquote() << errorMessage_;
}

void Connection::failWithDatabaseText() { fail(db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString()); }

RecordSet Connection::select(const QString& sql, const QVariantList& parameters) {
    if (!db_) {
        fail(QStringLiteral("not connected"));
        throw std::runtime_error("select without a database connection");
    }
    RecordSet result;
    result.connection_ = this;

    std::unique_ptr<Statement> statement;
    // selectWithRowid may give a form of the query with the rowid as one more column at the end,
    // which lets RecordSet edit and delete rows. If there is none, or it does not compile, the
    // query runs as written and the set has no table_ or rowids_.
    const QString withRowid = selectWithRowid(sql);
    if (!withRowid.isEmpty()) {
        statement = std::make_unique<Statement>(db_, withRowid);
        if (!statement->ok()) statement.reset();
    }
    const bool carriesRowid = statement != nullptr;
    if (!carriesRowid) statement = std::make_unique<Statement>(db_, sql);

    sqlite3_stmt* stmt = statement->get();
    // With the rowid added, a query for two columns yields three: 0 and 1 are shown, and position
    // 2, which is shownColumns, is the rowid.
    const int shownColumns = stmt ? sqlite3_column_count(stmt) - (carriesRowid ? 1 : 0) : 0;
    for (int i = 0; i < shownColumns; ++i) {
        result.columns_.append({QString::fromUtf8(sqlite3_column_name(stmt, i)),
                                QString::fromUtf8(sqlite3_column_table_name(stmt, i)),
                                QString::fromUtf8(sqlite3_column_origin_name(stmt, i))});
    }
    if (carriesRowid) result.table_ = QString::fromUtf8(sqlite3_column_table_name(stmt, shownColumns));

    const bool ran = statement->ok() && statement->bind(parameters) && statement->run([&] {
        QVector<QVariant> row;
        row.reserve(shownColumns);
        for (int i = 0; i < shownColumns; ++i) row.append(statement->value(i));
        result.rows_.append(row);
        if (carriesRowid) result.rowids_.append(sqlite3_column_int64(stmt, shownColumns));
    });
    if (!ran) {
        fail(statement->errorText());
        throw std::runtime_error(("select failed: " + errorMessage_ + " in: " + sql).toStdString());
    }
    return result;
}

long long Connection::scalarInteger(const QString& sql, const QVariantList& parameters) {
    const RecordSet result = select(sql, parameters);
    // An aggregate such as MAX gives one row holding NULL for an empty table, and the field reads
    // that as 0; the eof case covers a query that gives no row.
    return result.eof() ? 0 : result.idxField(1).int64Value();
}

double Connection::scalarDouble(const QString& sql, const QVariantList& parameters) {
    const RecordSet result = select(sql, parameters);
    return result.eof() ? 0.0 : result.idxField(1).doubleValue();
}

platform::Decimal Connection::scalarDecimal(const QString& sql, const QVariantList& parameters) {
    const RecordSet result = select(sql, parameters);
    return result.eof() ? platform::Decimal() : result.idxField(1).decimalValue();
}

QString Connection::tableName(const QString& name) const {
    QString bare = name.trimmed();
    // Accepts a bracketed name: [tblCustomers] becomes tblCustomers, and the lookup returns it in
    // the schema's spelling. An unknown name, or a lookup that fails, gives an empty text.
    if (bare.startsWith('[') && bare.endsWith(']')) bare = bare.mid(1, bare.size() - 2);
    Statement lookup(db_, QStringLiteral(
                              "select name from sqlite_master where type = 'table' and name = ? collate nocase"));
    QString found;
    if (lookup.bind({bare})) lookup.run([&] { found = lookup.value(0).toString(); });
    return found;
}

QStringList Connection::tableColumns(const QString& table) const {
    Statement lookup(db_, QStringLiteral("select name from pragma_table_info(?) order by cid"));
    QStringList names;
    if (lookup.bind({table})) lookup.run([&] { names << lookup.value(0).toString(); });
    return names;
}

QString Connection::requireTable(const QString& name) {
    const QString table = db_ ? tableName(name) : QString();
    if (table.isEmpty()) {
        fail(QStringLiteral("no such table: ") + name);
        throw std::runtime_error(errorMessage_.toStdString());
    }
    return table;
}

QString Connection::requireColumn(const QString& table, const QString& name) {
    for (const QString& column : tableColumns(table)) {
        if (column.compare(name, Qt::CaseInsensitive) == 0) return column;
    }
    fail(QStringLiteral("no such column: ") + table + '.' + name);
    throw std::runtime_error(errorMessage_.toStdString());
}

long long Connection::extremeKey(const QString& function, const QString& table, const QString& column) {
    const QString resolvedTable = requireTable(table);
    const QString resolvedColumn = requireColumn(resolvedTable, column);
    // Names cannot be bound as parameters, so they are joined into the text; both come from the
    // schema, not from the caller, and are quoted.
    return scalarInteger(QStringLiteral("select %1(%2) from %3")
                             .arg(function, quotedName(resolvedColumn), quotedName(resolvedTable)));
}

long long Connection::highestKey(const QString& table, const QString& column) {
    return extremeKey(QStringLiteral("MAX"), table, column);
}

long long Connection::lowestKey(const QString& table, const QString& column) {
    return extremeKey(QStringLiteral("MIN"), table, column);
}

void Connection::requireWriteTransaction() {
    // A transaction that has only read does not pass, as another writer could still insert the
    // same key. begin passes at once because it takes the write lock immediately.
    if (db_ && sqlite3_txn_state(db_, nullptr) == SQLITE_TXN_WRITE) return;
    fail(QStringLiteral("a new key taken outside a write transaction"));
    throw std::logic_error(errorMessage_.toStdString());
}

long long Connection::nextKey(const QString& table, const QString& column) {
    requireWriteTransaction();
    // An empty table reads 0, so its first key is 1; previousKey gives -1. Until the row is
    // inserted, a second call returns the same number.
    return highestKey(table, column) + 1;
}

long long Connection::previousKey(const QString& table, const QString& column) {
    requireWriteTransaction();
    return lowestKey(table, column) - 1;
}

bool Connection::insertRecord(const QString& table, const Record& record) {
    if (!db_) {
        fail(QStringLiteral("not connected"));
        return false;
    }
    const QString resolvedTable = tableName(table);
    if (resolvedTable.isEmpty()) {
        fail(QStringLiteral("no such table: ") + table);
        return false;
    }
    const QStringList schemaColumns = tableColumns(resolvedTable);
    QStringList names;
    QStringList placeholders;
    QVariantList values;
    for (const auto& [name, value] : record.values()) {
        // Named again: clang 14 cannot capture a structured binding.
        const auto match =
            std::find_if(schemaColumns.begin(), schemaColumns.end(), [&name = name](const QString& column) {
                return column.compare(name, Qt::CaseInsensitive) == 0;
            });
        if (match == schemaColumns.end()) {
            fail(QStringLiteral("table %1 has no column named %2").arg(resolvedTable, name));
            return false;
        }
        names << quotedName(*match);
        placeholders << QStringLiteral("?");
        values << value;
    }
    // A record without values needs its own form, because an empty column list is not valid SQL.
    const QString sql = names.isEmpty()
                            ? QStringLiteral("insert into %1 default values").arg(quotedName(resolvedTable))
                            : QStringLiteral("insert into %1 (%2) values (%3)")
                                  .arg(quotedName(resolvedTable), names.join(QStringLiteral(", ")),
                                       placeholders.join(QStringLiteral(", ")));
    return write(sql, values);
}

bool Connection::execute(const QString& sql, const QVariantList& parameters) {
    if (!db_) {
        fail(QStringLiteral("not connected"));
        return false;
    }
    return write(sql, parameters);
}

bool Connection::write(const QString& sql, const QVariantList& parameters) {
    Statement statement(db_, sql);
    writing_ = true;
    // -1 means no wait has begun; waitForLock sets the time, so ended is called below only for a
    // write that did wait.
    waitStarted_ = -1;
    const bool ran = statement.ok() && statement.bind(parameters) && statement.run();
    writing_ = false;
    // The low byte is the primary code, so the extended kinds of busy count too: 517 & 0xff = 5,
    // SQLITE_BUSY.
    busy_ = !ran && (sqlite3_errcode(db_) & 0xff) == SQLITE_BUSY;
    if (waitStarted_ >= 0 && platform::onWindowThread() && shownWhileWritesWait().ended) shownWhileWritesWait().ended();
    if (ran) return true;
    fail(statement.errorText());
    return false;
}

// SQLite calls this with tries counting up from 0 for one lock; answering 0 gives up with
// SQLITE_BUSY, and 1 tries again after the 10 ms sleep. A read, or a write off the window thread,
// gives up after 2000 ms, while a write on the window thread goes on to 5000 ms.
int Connection::waitForLock(void* connection, int tries) {
    Connection& waiting = *static_cast<Connection*>(connection);
    const qint64 now = nowMs();
    if (tries == 0) waiting.waitStarted_ = now;
    const qint64 waited = now - waiting.waitStarted_;
    const bool shown = waiting.writing_ && platform::onWindowThread();
    if (waited >= (shown ? kWindowWriteWaitMs : kWaitMs)) return 0;
    if (shown && shownWhileWritesWait().waiting) shownWhileWritesWait().waiting(waited);
    sqlite3_sleep(10);
    return 1;
}

// Taking the write lock here makes a clash with another writer show up before any work is done,
// not halfway through.
bool Connection::begin() { return execute(QStringLiteral("begin immediate")); }

bool Connection::commit() {
    if (!inTransaction()) return true;
    return execute(QStringLiteral("commit"));
}

void Connection::rollback() {
    // On success this leaves errorMessage_ alone, so the failure that led here can still be read.
    if (inTransaction()) execute(QStringLiteral("rollback"));
}

// SQLite is asked each time because it can end a transaction by itself after some errors, which a
// flag kept here would miss.
bool Connection::inTransaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

bool Connection::beginReading() {
    // A deferred transaction sees its moment once it first reads: the schema's version is read now.
    if (!execute(QStringLiteral("begin deferred"))) return false;
    Statement version(db_, QStringLiteral("pragma schema_version"));
    if (version.ok() && version.run([] {})) return true;
    fail(version.errorText());
    // Ends the deferred transaction opened above, so a failed start leaves none behind.
    rollback();
    return false;
}

void Connection::endReading() { rollback(); }

}  // namespace db
