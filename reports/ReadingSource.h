#pragma once
// A report's row source (platform/controls/RowSource.h) that reads the database file of the
// moment it was made, through a read-only connection of its own on the thread that asks. It
// shares no text with the window's thread: what it binds it makes where it reads.
#include "platform/controls/RowSource.h"
#include <QVariant>
#include <memory>
#include <optional>
#include <string>

namespace db {
class Connection;
}

namespace reports {

// Made shared (std::make_shared): a reading apart holds its source.
class ReadingSource : public platform::RowSource, public std::enable_shared_from_this<ReadingSource> {
public:
    ReadingSource();
    platform::RowWindow rowsBetween(platform::RowKey first, platform::RowKey last, int most) const final;
    // On a reading thread (db/ReadingApart.h).
    std::future<platform::RowWindow> rowsBetweenApart(platform::RowKey first, platform::RowKey last) const final;
    // The same through a connection the caller holds, for a pass over many rows on one thread.
    virtual platform::RowWindow read(db::Connection& connection, platform::RowKey first, platform::RowKey last,
                                     int most) const = 0;
    // Every row's `column` alone from `first` to `last` (a window of that one column), for a pass
    // that adds it up; read with the whole rows unless the source reads it faster alone.
    virtual platform::RowWindow readColumn(db::Connection& connection, platform::RowKey first, platform::RowKey last,
                                           int column) const;

private:
    std::string path_;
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
