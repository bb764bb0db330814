#include "reports/SourcedRows.h"
#include "db/ReadingLater.h"
#include "reports/ReadingSource.h"
#include "reports/RepeatedTexts.h"
#include <stdexcept>
#include <utility>

namespace reports {

namespace {

// Rows read by one statement: a reading given up is seen to be within a stretch.
constexpr int kStretch = 4096;

void append(ReadRows& rows, std::vector<platform::ListColumn> columns, int count) {
    if (rows.columns.empty())
        rows.columns = std::move(columns);
    else
        for (std::size_t column = 0; column < rows.columns.size() && column < columns.size(); ++column)
            rows.columns[column].append(columns[column]);
    rows.count += count;
}

[[noreturn]] void cannotRead(const db::Connection& connection) {
    throw std::runtime_error(("cannot read the database: " + connection.errorMessage()).toStdString());
}

}  // namespace

RowsReading::RowsReading(std::shared_ptr<const ReadingSource> source) : source_(std::move(source)) {
    if (!connection_.connectForReading(db::databaseFilePath()) || !connection_.beginReading()) cannotRead(connection_);
}

RowsReading::~RowsReading() { connection_.endReading(); }

ReadRows RowsReading::firstRows(int most) {
    RowWindow read = source_->read(connection_, kFirstRowKey, kLastRowKey, most, nullptr);
    ReadRows rows;
    append(rows, std::move(read.columns), int(read.keys.size()));
    return rows;
}

ReadRows RowsReading::everyRow(const std::atomic<bool>& stopped) {
    std::optional<TextsByKey> repeated;
    if (source_->repeatedTexts()) repeated.emplace(connection_, source_->repeatedTexts());
    ReadRows rows;
    for (std::optional<RowKey> from = kFirstRowKey; from;) {
        if (stopped.load(std::memory_order_relaxed)) throw db::ReadingStopped{};
        RowWindow stretch = source_->read(connection_, *from, kLastRowKey, kStretch, repeated ? &*repeated : nullptr);
        const auto count = int(stretch.keys.size());
        from = count == kStretch ? source_->after(stretch.keys.back()) : std::nullopt;
        append(rows, std::move(stretch.columns), count);
    }
    return rows;
}

}  // namespace reports
