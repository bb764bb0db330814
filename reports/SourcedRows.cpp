#include "reports/SourcedRows.h"
#include "db/Database.h"
#include "db/OneMoment.h"
#include "db/ReadingApart.h"
#include "db/ReadingLater.h"
#include "reports/ReadingSource.h"
#include "reports/RepeatedTexts.h"
#include <deque>
#include <future>
#include <utility>

namespace reports {

namespace {

// Rows read in one read transaction: a commit waits for no more than a stretch. The parts of a
// long list, of about as many first keys each, and how many are read beside each other; how often
// they are read again when commits come between their stretches before the whole list is read in
// one transaction, which commits wait for.
constexpr int kStretch = 4096;
constexpr int kParts = 24;
constexpr int kReadersAtOnce = 6;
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

// The rows from `first` to `last`, at most `most` of them (all for -1), in one read transaction;
// their repeated texts read with them where the source has them and `withRepeated`.
ReadRows readAtOnce(const ReadingSource& source, db::Connection& connection, RowKey first, RowKey last, int most,
                    bool withRepeated) {
    db::AtMoment<RowWindow> read = db::readAtOneMoment(connection, [&] {
        if (!withRepeated || !source.repeatedTexts()) return source.read(connection, first, last, most, nullptr);
        const TextsByKey repeated(connection, source.repeatedTexts());
        return source.read(connection, first, last, most, &repeated);
    });
    ReadRows rows;
    append(rows, std::move(read.value.columns), int(read.value.keys.size()));
    rows.moment = read.moment;
    return rows;
}

// The rows from `first` to `last`, a stretch at a time; at the first stretch that read another
// moment than the first, the reading ends with no moment.
ReadRows readStretches(const ReadingSource& source, const TextsByKey* repeated, db::Connection& connection,
                       RowKey first, RowKey last, const std::atomic<bool>& stopped) {
    ReadRows rows;
    bool begun = false;
    for (std::optional<RowKey> from = first; from && *from <= last;) {
        throwIfStopped(stopped);
        db::AtMoment<RowWindow> stretch =
            db::readAtOneMoment(connection, [&] { return source.read(connection, *from, last, kStretch, repeated); });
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

// The parts in order, at most kReadersAtOnce of them read at a time, each on a reading thread of
// its own through a connection of its own, and joined as each is read: only the parts being read
// are held beside the rows joined. Nothing where a part read another moment than the others (or
// than the repeated texts); no part is started after that, and every part started is waited for,
// so that none outlives what it reads.
std::optional<ReadRows> readInParts(const ReadingSource& source, const std::vector<std::pair<RowKey, RowKey>>& parts,
                                    const db::AtMoment<std::optional<TextsByKey>>& repeated,
                                    const std::atomic<bool>& stopped) {
    const TextsByKey* texts = repeated.value ? &*repeated.value : nullptr;
    std::deque<std::future<ReadRows>> reading;
    std::size_t started = 0;
    const auto startMore = [&] {
        for (; started < parts.size() && reading.size() < std::size_t(kReadersAtOnce); ++started)
            reading.push_back(db::readApart([&source, texts, &stopped, part = parts[started]](db::Connection& connection) {
                return readStretches(source, texts, connection, part.first, part.second, stopped);
            }));
    };
    startMore();
    ReadRows joined;
    joined.moment = repeated.moment;
    bool oneMoment = !texts || repeated.moment.has_value();
    std::exception_ptr failed;
    for (; !reading.empty(); reading.pop_front()) {
        ReadRows part;
        try {
            part = reading.front().get();
        } catch (...) {
            failed = std::current_exception();
        }
        if (failed || !oneMoment) continue;
        if (!part.moment || (joined.moment && part.moment != joined.moment)) {
            oneMoment = false;
            continue;
        }
        joined.moment = part.moment;
        append(joined, std::move(part.columns), part.count);
        startMore();
    }
    if (failed) std::rethrow_exception(failed);
    throwIfStopped(stopped);
    if (!oneMoment) return std::nullopt;
    return joined;
}

}  // namespace

ReadRows firstRowsOf(const ReadingSource& source, int most) {
    db::Connection connection;
    if (!connection.connectForReading(db::databaseFilePath()))
        throw std::runtime_error(("cannot read the database: " + connection.errorMessage()).toStdString());
    return readAtOnce(source, connection, kFirstRowKey, kLastRowKey, most, false);
}

ReadRows everyRowOf(const ReadingSource& source, db::Connection& connection, const std::atomic<bool>& stopped) {
    const std::vector<std::pair<RowKey, RowKey>> parts = partsOf(source, connection);
    for (int tried = 0; tried < kTriesInParts; ++tried) {
        db::AtMoment<std::optional<TextsByKey>> repeated;
        if (source.repeatedTexts())
            repeated = db::readAtOneMoment(
                connection, [&] { return std::optional<TextsByKey>(std::in_place, connection, source.repeatedTexts()); });
        if (std::optional<ReadRows> rows = readInParts(source, parts, repeated, stopped)) return std::move(*rows);
    }
    return readAtOnce(source, connection, kFirstRowKey, kLastRowKey, -1, true);
}

}  // namespace reports
