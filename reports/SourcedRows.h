#pragma once
// A report's list of thousands of rows read from a row source (platform/controls/RowSource.h):
// its first rows at once, every row's key apart, the others as they are shown; and, read apart
// from those keys, the window's total and the rows its columns are measured from.
#include "platform/Decimal.h"
#include "platform/controls/RowSource.h"
#include <atomic>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace db {
class Connection;
}

namespace reports {

using RowKeys = std::shared_ptr<const std::vector<platform::RowKey>>;

class ReadingSource;

struct SourcedRows {
    std::shared_ptr<const ReadingSource> source;
    // Every row's key, in order. Gives up (db::ReadingStopped) once `stopped` is set.
    std::function<std::vector<platform::RowKey>(db::Connection&, const std::atomic<bool>& stopped)> keys;
    // The column whose amounts, each to the cent, the window's total adds; -1 for none.
    int totalColumn = -1;
    // The columns sized by their texts are measured from rows read apart, as in a list in memory.
    bool measured = false;
};

// The rows' keys a select gives, in order: its first column, and its second where `twoKeys` (a
// document's lines, by document and line). Gives up (db::ReadingStopped) once `stopped` is set.
std::vector<platform::RowKey> keysOf(db::Connection& connection, const char* select, const std::atomic<bool>& stopped,
                                     bool twoKeys = false);

// The first row key and the last there can be.
inline constexpr platform::RowKey kFirstRowKey{std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::min()};
inline constexpr platform::RowKey kLastRowKey{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};

// The amounts of `column` of the rows keyed `keys`, each to the cent, added exactly: read in parts
// beside each other. Gives up (db::ReadingStopped) once `stopped` is set.
platform::Decimal shownSumOf(const ReadingSource& source, const RowKeys& keys, int column,
                             const std::atomic<bool>& stopped);

// The rows each column of the rows keyed `keys` is measured from, as ListColumn::rowsToMeasure
// picks them in the whole list, with their cells.
struct MeasuredRows {
    std::vector<std::vector<int>> rowsByColumn;
    std::vector<std::pair<int, QVariantList>> cells;
};
MeasuredRows measuredRowsOf(const ReadingSource& source, const RowKeys& keys, const std::atomic<bool>& stopped);

}  // namespace reports
