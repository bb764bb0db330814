#include "reports/SourcedRows.h"
#include "reports/ReadingSource.h"
#include "db/Database.h"
#include "db/ReadingApart.h"
#include "db/ReadingLater.h"
#include "reports/ReportText.h"
#include "platform/controls/ListCells.h"
#include <algorithm>
#include <future>
#include <set>

namespace reports {

namespace {

// Rows read at a time; the parts of a long list read beside each other.
constexpr std::size_t kStretch = 4096;
constexpr std::size_t kParts = 6;

void throwIfStopped(const std::atomic<bool>& stopped) {
    if (stopped.load(std::memory_order_relaxed)) throw db::ReadingStopped{};
}

// The keys of `keys` from `first` on, `count` of them, each stretch's rows read through
// `connection` and handed to `read` with their keys.
template <class Read>
void forEachStretch(const ReadingSource& source, db::Connection& connection, const RowKeys& keys, std::size_t first,
                    std::size_t count, const std::atomic<bool>& stopped, Read read) {
    for (std::size_t start = first; start < first + count; start += kStretch) {
        throwIfStopped(stopped);
        const std::span<const platform::RowKey> stretch = std::span(*keys).subspan(start, std::min(kStretch, first + count - start));
        read(platform::columnsOf(source.read(connection, stretch.front(), stretch.back(), -1), stretch), stretch.size());
    }
}

// Parts of about as many rows each, read on reading threads of their own beside each other, each
// through a connection of its own; each part's result.
template <class Part, class Read>
std::vector<Part> readInParts(const RowKeys& keys, const std::atomic<bool>& stopped, Read read) {
    std::vector<std::future<Part>> parts;
    const std::size_t rows = keys->size();
    for (std::size_t part = 0; part < kParts; ++part) {
        const std::size_t first = rows * part / kParts;
        const std::size_t end = rows * (part + 1) / kParts;
        if (first < end)
            parts.push_back(db::readApart(
                [&read, first, end](db::Connection& connection) { return read(connection, first, end - first); }));
    }
    std::vector<Part> results;
    // Every part is waited for, so that none outlives what it reads.
    std::exception_ptr failed;
    for (auto& part : parts) {
        try {
            results.push_back(part.get());
        } catch (...) {
            failed = std::current_exception();
        }
    }
    if (failed) std::rethrow_exception(failed);
    throwIfStopped(stopped);
    return results;
}

}  // namespace

std::vector<platform::RowKey> keysOf(db::Connection& connection, const char* select, const std::atomic<bool>& stopped,
                                     bool twoKeys) {
    std::vector<platform::RowKey> keys;
    connection.forEachRow(QString::fromUtf8(select), {}, [&](const db::RowReader& row) {
        throwIfStopped(stopped);
        keys.push_back({row.key(0).value_or(0), twoKeys ? row.key(1).value_or(0) : 0});
    });
    return keys;
}

platform::Decimal shownSumOf(const ReadingSource& source, const RowKeys& keys, int column,
                             const std::atomic<bool>& stopped) {
    const auto sums = readInParts<platform::Decimal>(keys, stopped, [&](db::Connection& connection, std::size_t first,
                                                                        std::size_t count) {
        platform::Decimal sum;
        for (std::size_t start = first; start < first + count; start += kStretch) {
            throwIfStopped(stopped);
            const std::span<const platform::RowKey> stretch =
                std::span(*keys).subspan(start, std::min(kStretch, first + count - start));
            const platform::RowWindow read = source.readColumn(connection, stretch.front(), stretch.back(), column);
            sum += columnSum(platform::ListCells(platform::columnsOf(read, stretch), {}, int(stretch.size())), 0);
        }
        return sum;
    });
    platform::Decimal total;
    for (const platform::Decimal& sum : sums) total += sum;
    return total;
}

MeasuredRows measuredRowsOf(const ReadingSource& source, const RowKeys& keys, const std::atomic<bool>& stopped) {
    // The whole list's columns, kept as a list in memory keeps them, then measured as it measures.
    const auto parts = readInParts<std::vector<platform::ListColumn>>(
        keys, stopped, [&](db::Connection& connection, std::size_t first, std::size_t count) {
            std::vector<platform::ListColumn> columns;
            forEachStretch(source, connection, keys, first, count, stopped,
                           [&](std::vector<platform::ListColumn> read, std::size_t) {
                               columns.resize(std::max(columns.size(), read.size()));
                               for (std::size_t at = 0; at < read.size(); ++at) columns[at].append(read[at]);
                           });
            return columns;
        });
    std::vector<platform::ListColumn> columns;
    for (const auto& part : parts) {
        columns.resize(std::max(columns.size(), part.size()));
        for (std::size_t at = 0; at < part.size(); ++at) columns[at].append(part[at]);
    }
    constexpr qsizetype kRowsMade = 1000;
    MeasuredRows measured;
    std::set<int> rows;
    for (const platform::ListColumn& column : columns) {
        std::vector<int>& picked = measured.rowsByColumn.emplace_back();
        for (const qsizetype row : column.rowsToMeasure(kRowsMade)) {
            picked.push_back(int(row));
            rows.insert(int(row));
        }
    }
    for (const int row : rows) {
        QVariantList cells;
        for (const platform::ListColumn& column : columns) cells.append(row < column.size() ? column.value(row) : QVariant());
        measured.cells.emplace_back(row, std::move(cells));
    }
    return measured;
}

}  // namespace reports
