/*
 * Wraps one prepared SQLite statement, from the text through its parameters to the rows. The
 * constructor prepares, bind() fills all parameters, stepOnce() moves along the rows and value()
 * reads the current one. A failure leaves its text in error_; when preparing fails, stmt_ stays
 * null, and bind() and stepOnce() then refuse to work.
 */
#include "db/Statement.h"
#include "platform/Conversions.h"
#include <QDateTime>
#include <sqlite3.h>

namespace db {

Statement::Statement(sqlite3* db, const QString& sql) : db_(db) {
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &stmt_, &tail) != SQLITE_OK) {
        failWithDatabaseText();
        return;
    }
    // Blank text or a lone comment prepares without an error but yields no statement.
    if (!stmt_) {
        error_ = QStringLiteral("empty statement");
        return;
    }
    // One statement per call: anything after it would otherwise be ignored silently.
    if (!QString::fromUtf8(tail).trimmed().isEmpty()) {
        error_ = QStringLiteral("more than one statement: ") + QString::fromUtf8(tail).trimmed();
        // With stmt_ null, the first statement cannot run either.
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

// Finalizing a null statement does nothing, so a failed constructor needs no special case.
Statement::~Statement() { sqlite3_finalize(stmt_); }

// Gives dates the form they are stored in; a QDate counts as midnight of that day. An invalid date
// becomes an empty QVariant, which bind() writes as NULL.
QVariant storedValue(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        return moment.isValid() ? QVariant(platform::StoredDateTime(moment)) : QVariant();
    }
    case QMetaType::QDate: {
        const QDate day = value.toDate();
        return day.isValid() ? QVariant(platform::StoredDateTime(QDateTime(day, QTime(0, 0)))) : QVariant();
    }
    default:
        return value;
    }
}

bool Statement::bind(const QVariantList& parameters) {
    if (!stmt_) return false;
    // SQLite treats an unbound parameter as NULL, so a missing value would otherwise be written
    // without notice.
    if (sqlite3_bind_parameter_count(stmt_) != parameters.size()) {
        error_ = QStringLiteral("%1 values given for %2 parameters")
                     .arg(parameters.size())
                     .arg(sqlite3_bind_parameter_count(stmt_));
        return false;
    }
    for (int i = 0; i < parameters.size(); ++i) {
        const QVariant value = storedValue(parameters[i]);
        // SQLite numbers parameters from 1.
        const int index = i + 1;
        int result = SQLITE_OK;
        switch (value.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            result = sqlite3_bind_null(stmt_, index);
            break;
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::LongLong:
            result = sqlite3_bind_int64(stmt_, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            result = sqlite3_bind_double(stmt_, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which are gone when this block ends.
            const QByteArray bytes = value.toByteArray();
            result = sqlite3_bind_blob64(stmt_, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                         SQLITE_TRANSIENT);
            break;
        }
        default: {
            // constData() of an empty text is "", so an empty text stays a text, not NULL.
            const QByteArray text = value.toString().toUtf8();
            result = sqlite3_bind_text64(stmt_, index, text.constData(), sqlite3_uint64(text.size()),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
        if (result != SQLITE_OK) {
            failWithDatabaseText();
            return false;
        }
    }
    return true;
}

// 1 means a row is ready for value(), 0 the end, -1 a failure with its text in error_.
int Statement::stepOnce() {
    if (!stmt_) return -1;
    const int result = sqlite3_step(stmt_);
    if (result == SQLITE_ROW) return 1;
    if (result == SQLITE_DONE) return 0;
    failWithDatabaseText();
    return -1;
}

bool Statement::run() {
    return run([] {});
}

// Goes by what this row holds, not by the declared column type, so one column can give different
// QVariant types from row to row. NULL gives an empty QVariant.
QVariant Statement::value(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, column));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column)),
                                          sqlite3_column_bytes(stmt_, column)));
    case SQLITE_BLOB: {
        const char* data = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
        return QVariant(QByteArray(data, sqlite3_column_bytes(stmt_, column)));
    }
    default:
        return {};
    }
}

// SQLite keeps only the latest message per connection, so it is copied before another call on db_
// can replace it.
void Statement::failWithDatabaseText() { error_ = QString::fromUtf8(sqlite3_errmsg(db_)); }

// Doubles any quote inside the name: a"b becomes "a""b".
QString quotedName(const QString& name) {
    QString quoted = name;
    quoted.replace('"', QStringLiteral("\"\""));
    return '"' + quoted + '"';
}

}  // namespace db
