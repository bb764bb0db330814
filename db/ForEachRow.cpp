/*
 * Runs a select and hands its rows one at a time to a callback, which reads columns by position
 * from the row the statement stands on. The typed getters ask the engine for the column's stored
 * type before they convert anything, and fall back on Field for values they don't read themselves.
 * Text is passed on as a view of the engine's own bytes, so it must be used or copied before the
 * next row is stepped to.
 */
#include "db/Database.h"
#include "db/Statement.h"
#include "platform/Conversions.h"
#include "platform/controls/InternedTexts.h"
#include "platform/controls/Utf8Texts.h"
#include <sqlite3.h>
#include <stdexcept>

namespace db {

Field RowReader::field(int position) const { return Field(statement_.value(position)); }

// Only a stored integer counts as a key: NULL, or the text "12", gives nullopt, so a missing key
// is never mistaken for 0.
std::optional<long long> RowReader::key(int position) const {
    sqlite3_stmt* row = statement_.get();
    if (sqlite3_column_type(row, position) != SQLITE_INTEGER) return std::nullopt;
    return sqlite3_column_int64(row, position);
}

// The engine converts here: NULL reads as 0.0.
double RowReader::number(int position) const { return sqlite3_column_double(statement_.get(), position); }

platform::Decimal RowReader::decimal(int position) const {
    sqlite3_stmt* row = statement_.get();
    switch (sqlite3_column_type(row, position)) {
    case SQLITE_INTEGER: return platform::Decimal::ofWhole(sqlite3_column_int64(row, position));
    case SQLITE_FLOAT: return platform::Decimal::ofStored(sqlite3_column_double(row, position));
    case SQLITE_NULL: return {};
    case SQLITE_TEXT: {
        // An exact sum's every digit; read straight from the engine's bytes, as thousands are.
        const QByteArrayView digits = text(position);
        // "3895.715" keeps all its digits here, with no double in between; text that does not
        // parse goes to the field's own reading.
        if (const auto sum = platform::Decimal::ofDecimalText(std::string_view(digits.data(), std::size_t(digits.size()))))
            return *sum;
        return field(position).decimalValue();
    }
    default: return field(position).decimalValue();
    }
}

// An empty text gives an empty view that is not null, so callers can take isNull to mean that the
// value is not text.
QByteArrayView RowReader::text(int position) const {
    sqlite3_stmt* row = statement_.get();
    if (sqlite3_column_type(row, position) != SQLITE_TEXT) return {};
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, position));
    // The length is asked for after the text, so that it counts the UTF-8 bytes just fetched.
    return {bytes, sqlite3_column_bytes(row, position)};
}

QString RowReader::string(int position) const {
    const QByteArrayView bytes = text(position);
    return bytes.isNull() ? field(position).stringValue() : QString::fromUtf8(bytes);
}

namespace {

// A text value's bytes as they are, any other value as a field's stringValue reads it.
template <class Texts> void appendTextOf(const RowReader& row, int position, Texts& texts) {
    const QByteArrayView bytes = row.text(position);
    if (bytes.isNull())
        texts.append(row.field(position).stringValue().toUtf8());
    else
        texts.append(bytes);
}

}  // namespace

void RowReader::appendText(int position, platform::Utf8Texts& texts) const { appendTextOf(*this, position, texts); }

void RowReader::appendText(int position, platform::InternedTexts& texts) const { appendTextOf(*this, position, texts); }

QDate RowReader::day(int position) const {
    const QByteArrayView stored = text(position);
    return stored.isNull() ? QDate() : platform::FromStoredDateUtf8(stored);
}

void Connection::forEachRow(const QString& sql, const QVariantList& parameters,
                            const std::function<void(const RowReader&)>& row) {
    if (!db_) {
        fail(QStringLiteral("not connected"));
        throw std::runtime_error("select without a database connection");
    }
    Statement statement(db_, sql);
    const RowReader reader(statement);
    // A failure at any step skips the later ones and throws; rows already handed to the callback
    // are not taken back.
    if (!statement.ok() || !statement.bind(parameters) || !statement.run([&] { row(reader); })) {
        fail(statement.errorText());
        throw std::runtime_error(("select failed: " + errorMessage_ + " in: " + sql).toStdString());
    }
}

}  // namespace db
