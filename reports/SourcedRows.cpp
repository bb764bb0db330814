#include "reports/SourcedRows.h"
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

// The keys of `keys` from `first` on, `count` of them, in stretches, each read by `read`.
template <class Read> void forEachStretch(const RowKeys& keys, std::size_t first, std::size_t count,
                                          const std::atomic<bool>& stopped, Read read) {
    for (std::size_t start = first; start < first + count; start += kStretch) {
        throwIfStopped(stopped);
        read(std::span(*keys).subspan(start, std::min(kStretch, first + count - start)), start);
    }
}

// Parts of about as many rows each, read on reading threads of their own; each part's result.
template <class Part, class Read>
std::vector<Part> readInParts(const RowKeys& keys, const std::atomic<bool>& stopped, Read read) {
    std::vector<std::future<Part>> parts;
    const std::size_t rows = keys->size();
    for (std::size_t part = 0; part < kParts; ++part) {
        const std::size_t first = rows * part / kParts;
        const std::size_t end = rows * (part + 1) / kParts;
        if (first < end)
            parts.push_back(db::readApart([&read, &stopped, first, end](db::Connection&) { return read(first, end - first); }));
    }
    std::vector<Part> read_;
    // Every part is waited for, so that none outlives what it reads.
    std::exception_ptr failed;
    for (auto& part : parts) {
        try {
            read_.push_back(part.get());
        } catch (...) {
            failed = std::current_exception();
        }
    }
    if (failed) std::rethrow_exception(failed);
    throwIfStopped(stopped);
    return read_;
}

}  // namespace

platform::Decimal shownSumOf(const platform::RowSource& source, const RowKeys& keys, int column,
                             const std::atomic<bool>& stopped) {
    const auto sums = readInParts<platform::Decimal>(keys, stopped, [&](std::size_t first, std::size_t count) {
        platform::Decimal sum;
        forEachStretch(keys, first, count, stopped, [&](std::span<const platform::RowKey> stretch, std::size_t) {
            const platform::ListCells rows(platform::readColumns(source, stretch), {}, int(stretch.size()));
            sum += columnSum(rows, column);
        });
        return sum;
    });
    platform::Decimal total;
    for (const platform::Decimal& sum : sums) total += sum;
    return total;
}

MeasuredRows measuredRowsOf(const platform::RowSource& source, const RowKeys& keys, const std::atomic<bool>& stopped) {
    // The whole list's columns, kept as a list in memory keeps them, then measured as it measures.
    const auto parts = readInParts<std::vector<platform::ListColumn>>(
        keys, stopped, [&](std::size_t first, std::size_t count) {
            std::vector<platform::ListColumn> columns;
            forEachStretch(keys, first, count, stopped, [&](std::span<const platform::RowKey> stretch, std::size_t) {
                std::vector<platform::ListColumn> read = platform::readColumns(source, stretch);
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
