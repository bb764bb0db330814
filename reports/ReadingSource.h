#pragma once
// Where a report's rows are read from the database, a range of keys at a time, through a
// connection the caller holds: a long report reads its first rows at once and then every row, a
// stretch at a time, in the same read transaction (SourcedRows.h). It shares no text with the
// window's thread: what it binds it makes where it reads.
#include "platform/controls/ListColumn.h"
#include <QVariant>
#include <compare>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace db {
class Connection;
}

namespace reports {

class TextsByKey;

// A row's place in its list's order: the key its rows are ordered by, and a second key where
// several rows share the first (an invoice's lines, by invoice and line); 0 where none does.
struct RowKey {
    qint64 major = 0;
    qint64 minor = 0;
    friend auto operator<=>(const RowKey&, const RowKey&) = default;
};

// The first row key and the last there can be.
inline constexpr RowKey kFirstRowKey{std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::min()};
inline constexpr RowKey kLastRowKey{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};

// Rows read together: their keys in order, and their raw values by column, one entry a row.
struct RowWindow {
    std::vector<RowKey> keys;
    std::vector<platform::ListColumn> columns;
    // The rows the statement gave, those it left out among them (a document whose customer row
    // is missing), and the last one's key, where a source counts them: a stretch that gave as
    // many as it was asked for goes on after that key.
    int given = 0;
    RowKey lastGiven;
    void gave(RowKey key) {
        ++given;
        lastGiven = key;
    }
};

class ReadingSource {
public:
    // `repeatedTexts`: a select of the texts its rows repeat, by key (RepeatedTexts.h), or none.
    // `keyBounds`: a select of the least and the greatest first key of its rows, by which its
    // rows are read in parts side by side, or none to read them in one.
    explicit ReadingSource(const char* repeatedTexts = nullptr, const char* keyBounds = nullptr)
        : repeatedTexts_(repeatedTexts), keyBounds_(keyBounds) {}
    virtual ~ReadingSource() = default;
    // The rows whose keys lie from `first` to `last`, in order, at most `most` of them (all of
    // them for -1), their repeated texts by their place among `repeated` where given. From any
    // thread; throws std::runtime_error when they cannot be read.
    virtual RowWindow read(db::Connection& connection, RowKey first, RowKey last, int most,
                           const TextsByKey* repeated) const = 0;
    const char* repeatedTexts() const { return repeatedTexts_; }
    const char* keyBounds() const { return keyBounds_; }
    // The first key after `key` a row may have; nothing past the last there can be.
    virtual std::optional<RowKey> after(RowKey key) const;

private:
    const char* repeatedTexts_;
    const char* keyBounds_;
};

// A source whose rows share their first key (an invoice's lines): the next row may have the same.
class TwoKeysSource : public ReadingSource {
public:
    using ReadingSource::ReadingSource;
    std::optional<RowKey> after(RowKey key) const final;
};

// A text to bind on another thread, kept apart from the window's texts; NULL for none.
class BoundText {
public:
    explicit BoundText(const QVariant& text)
        : text_(text.isNull() ? std::nullopt : std::optional<std::string>(text.toString().toStdString())) {}
    QVariant value() const { return text_ ? QVariant(QString::fromStdString(*text_)) : QVariant(); }

private:
    std::optional<std::string> text_;
};

}  // namespace reports
