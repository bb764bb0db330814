#include "reports/SourcedRows.h"
#include "db/Database.h"
#include "db/OneMoment.h"
#include "db/ReadingApart.h"
#include "db/ReadingLater.h"
#include "reports/ReadingSource.h"
#include <future>
#include <utility>

namespace reports {

namespace {

// Rows read in one read transaction: a commit waits for no more than a stretch. The parts of a
// long list read beside each other, and how often they are read again when commits come between
// their stretches before the whole list is read in one transaction, which commits wait for.
constexpr int kStretch = 4096;
constexpr int kParts = 6;
constexpr int kTriesInParts = 3;

void throwIfStopped(const std::atomic<bool>& stopped) {
    if (stopped.load(std::memory_order_relaxed)) throw db::ReadingStopped{};
}

void append(ReadRows& rows, std::vector<platform::ListColumn> columns, int count) {
    if (rows.columns.empty())
        rows.columns = std::move(columns);
    else
        for (std::size_t column = 0; column < rows.columns.size() && column < columns.size(); ++column)
            rows.columns[column].append(columns[column]);
    rows.count += count;
}

// The rows from `first` to `last`, at most `most` of them (all for -1), in one read transaction.
ReadRows readAtOnce(const ReadingSource& source, db::Connection& connection, RowKey first, RowKey last, int most) {
    db::AtMoment<RowWindow> read =
        db::readAtOneMoment(connection, [&] { return source.read(connection, first, last, most); });
    ReadRows rows;
    append(rows, std::move(read.value.columns), int(read.value.keys.size()));
    rows.moment = read.moment;
    return rows;
}

// The rows from `first` to `last`, a stretch at a time; at the first stretch that read another
// moment than the first, the reading ends with no moment.
ReadRows readStretches(const ReadingSource& source, db::Connection& connection, RowKey first, RowKey last,
                       const std::atomic<bool>& stopped) {
    ReadRows rows;
    bool begun = false;
    for (std::optional<RowKey> from = first; from && *from <= last;) {
        throwIfStopped(stopped);
        db::AtMoment<RowWindow> stretch =
            db::readAtOneMoment(connection, [&] { return source.read(connection, *from, last, kStretch); });
        if (!std::exchange(begun, true)) rows.moment = stretch.moment;
        if (!stretch.moment || stretch.moment != rows.moment) return {};
        const auto count = int(stretch.value.keys.size());
        from = count == kStretch ? source.after(stretch.value.keys.back()) : std::nullopt;
        append(rows, std::move(stretch.value.columns), count);
    }
    return rows;
}

// The key ranges of the parts: about as many first keys each, the first and the last open-ended.
std::vector<std::pair<RowKey, RowKey>> partsOf(const ReadingSource& source, db::Connection& connection) {
    const std::optional<std::pair<qint64, qint64>> keys = source.firstKeys(connection);
    std::vector<std::pair<RowKey, RowKey>> parts;
    RowKey from = kFirstRowKey;
    if (keys && keys->first < keys->second) {
        const __int128 span = __int128(keys->second) - keys->first + 1;
        for (int part = 1; part < kParts; ++part) {
            const auto boundary = qint64(keys->first + span * part / kParts);
            if (boundary <= from.major) continue;
            parts.push_back({from, {boundary - 1, kLastRowKey.minor}});
            from = {boundary, kFirstRowKey.minor};
        }
    }
    parts.push_back({from, kLastRowKey});
    return parts;
}

// Each part read on a reading thread of its own, through a connection of its own; joined in order
// when every part read the same moment, else nothing.
std::optional<ReadRows> readInParts(const ReadingSource& source, const std::vector<std::pair<RowKey, RowKey>>& parts,
                                    const std::atomic<bool>& stopped) {
    std::vector<std::future<ReadRows>> reading;
    for (const auto& [first, last] : parts)
        reading.push_back(db::readApart([&source, &stopped, first, last](db::Connection& connection) {
            return readStretches(source, connection, first, last, stopped);
        }));
    std::vector<ReadRows> read;
    // Every part is waited for, so that none outlives what it reads.
    std::exception_ptr failed;
    for (auto& part : reading) {
        try {
            read.push_back(part.get());
        } catch (...) {
            failed = std::current_exception();
        }
    }
    if (failed) std::rethrow_exception(failed);
    throwIfStopped(stopped);
    ReadRows joined;
    for (ReadRows& part : read) {
        if (!part.moment || (joined.moment && part.moment != joined.moment)) return std::nullopt;
        joined.moment = part.moment;
        append(joined, std::move(part.columns), part.count);
    }
    return joined;
}

}  // namespace

ReadRows firstRowsOf(const ReadingSource& source, int most) {
    db::Connection connection;
    if (!connection.connectForReading(db::databaseFilePath()))
        throw std::runtime_error(("cannot read the database: " + connection.errorMessage()).toStdString());
    return readAtOnce(source, connection, kFirstRowKey, kLastRowKey, most);
}

ReadRows everyRowOf(const ReadingSource& source, db::Connection& connection, const std::atomic<bool>& stopped) {
    const std::vector<std::pair<RowKey, RowKey>> parts = partsOf(source, connection);
    for (int tried = 0; tried < kTriesInParts; ++tried)
        if (std::optional<ReadRows> rows = readInParts(source, parts, stopped)) return std::move(*rows);
    return readAtOnce(source, connection, kFirstRowKey, kLastRowKey, -1);
}

}  // namespace reports
