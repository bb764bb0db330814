/*
 * Reads a report's rows within one read transaction, first a limited number of them and then the
 * whole list. For the whole list the range of keys is divided into parts; the first is read on the
 * reading's own connection, the others on connections begun at the same moment, and the results
 * are joined in the order of the parts. Within a part the source is asked for one stretch after
 * another, each starting after the last key of the one before, with the stop flag looked at in
 * between. Without such connections the whole range is read as one part.
 */
#include "reports/SourcedRows.h"
#include "db/ReadersAtOneMoment.h"
#include "db/ReadingApart.h"
#include "db/ReadingLater.h"
#include "reports/ReadingSource.h"
#include "reports/RepeatedTexts.h"
#include <algorithm>
#include <exception>
#include <future>
#include <stdexcept>
#include <utility>

namespace reports {

namespace {

// Rows read by one statement: a reading given up is seen to be within a stretch.
constexpr int kStretch = 4096;
// The most parts read side by side, each on a reading thread and connection of its own.
constexpr int kParts = 6;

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

// The rows whose first keys lie from `first` to `last`.
struct RowsReading::Part {
    qint64 first;
    qint64 last;
};

RowsReading::RowsReading(std::shared_ptr<const ReadingSource> source)
    : source_(std::move(source)), path_(db::databaseFilePath()), counted_(db::commitCount()) {
    // A throw here leaves the destructor unrun, so endReading is called only for a reading that
    // began.
    if (!connection_.connectForReading(path_) || !connection_.beginReading()) cannotRead(connection_);
}

RowsReading::~RowsReading() { connection_.endReading(); }

ReadRows RowsReading::firstRows(int most) {
    RowWindow read = source_->read(connection_, kFirstRowKey, kLastRowKey, most, nullptr);
    ReadRows rows;
    append(rows, std::move(read.columns), int(read.keys.size()));
    return rows;
}

std::vector<RowsReading::Part> RowsReading::partsOfEveryRow() {
    const Part whole{kFirstRowKey.major, kLastRowKey.major};
    if (!source_->keyBounds()) return {whole};
    std::optional<qint64> least, greatest;
    connection_.forEachRow(QString::fromUtf8(source_->keyBounds()), {}, [&](const db::RowReader& bounds) {
        least = bounds.key(0);
        greatest = bounds.key(1);
    });
    if (!least || !greatest || *greatest < *least) return {whole};
    // Parts of about as many keys each, none of fewer than two stretches' worth.
    const auto span = static_cast<unsigned __int128>(quint64(*greatest) - quint64(*least)) + 1;
    // A span of 20000 keys gives 20000 / 8192 = 2 parts, 5000 keys give 1, and 100000 give 12,
    // held to 6.
    const int count = int(std::clamp<unsigned __int128>(span / (2 * kStretch), 1, kParts));
    // Unsigned differences and a 128-bit product keep bounds of opposite sign, or far apart, from
    // overflowing.
    const auto startOf = [&](int part) {
        return qint64(quint64(*least) + quint64(span * unsigned(part) / unsigned(count)));
    };
    std::vector<Part> parts;
    // With keys 1 to 20000 in 2 parts, the second starts at 10001 and the first ends at 10000, so
    // no key is missed or read twice.
    for (int part = 0; part < count; ++part)
        parts.push_back({part == 0 ? whole.first : startOf(part), part == count - 1 ? whole.last : startOf(part + 1) - 1});
    return parts;
}

ReadRows RowsReading::readPart(db::Connection& connection, const Part& part, const TextsByKey* repeated,
                               const std::atomic<bool>& stopped) const {
    ReadRows rows;
    const RowKey last{part.last, kLastRowKey.minor};
    for (std::optional<RowKey> from = RowKey{part.first, kFirstRowKey.minor}; from;) {
        if (stopped.load(std::memory_order_relaxed)) throw db::ReadingStopped{};
        RowWindow stretch = source_->read(connection, *from, last, kStretch, repeated);
        const auto count = int(stretch.keys.size());
        const bool leftOut = stretch.given > count;
        // A full stretch may have more after it. If 4096 rows were given and 4090 kept, the part
        // goes on after the last one given, since rows left out at the end would otherwise be read
        // again; fewer than 4096 given ends it.
        from = (leftOut ? stretch.given : count) == kStretch
                   ? source_->after(leftOut ? stretch.lastGiven : stretch.keys.back())
                   : std::nullopt;
        append(rows, std::move(stretch.columns), count);
    }
    return rows;
}

ReadRows RowsReading::everyRow(const std::atomic<bool>& stopped) {
    std::optional<TextsByKey> repeated;
    if (source_->repeatedTexts()) repeated.emplace(connection_, source_->repeatedTexts());
    const TextsByKey* texts = repeated ? &*repeated : nullptr;
    std::vector<Part> parts = partsOfEveryRow();
    std::vector<std::unique_ptr<db::Connection>> others;
    // The indexing below needs either no connections at all or one for each part after the first;
    // the first part is read on connection_.
    if (parts.size() > 1 && counted_) others = db::readersAtTheMomentCounted(path_, *counted_, int(parts.size()) - 1);
    if (others.empty()) return readPart(connection_, {kFirstRowKey.major, kLastRowKey.major}, texts, stopped);

    std::vector<std::future<ReadRows>> apart;
    for (std::size_t at = 1; at < parts.size(); ++at)
        apart.push_back(db::runApart([this, &connection = *others[at - 1], &part = parts[at], texts, &stopped] {
            return readPart(connection, part, texts, stopped);
        }));
    // Every part is waited for, so that none outlives what it reads.
    std::exception_ptr failed;
    ReadRows rows;
    try {
        rows = readPart(connection_, parts.front(), texts, stopped);
    } catch (...) {
        failed = std::current_exception();
    }
    // Taken in the order of the parts, so the rows stay in key order whichever part ends first;
    // the first failure kept is the one thrown.
    for (std::future<ReadRows>& part : apart) {
        try {
            ReadRows read = part.get();
            append(rows, std::move(read.columns), read.count);
        } catch (...) {
            if (!failed) failed = std::current_exception();
        }
    }
    if (failed) std::rethrow_exception(failed);
    return rows;
}

}  // namespace reports
