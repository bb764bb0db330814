#pragma once
// A report's list of thousands of rows read from a source (ReadingSource.h) at one moment of the
// books: one read transaction on a connection of its own, begun before its first rows are read
// and held until its last, which the write-ahead log keeps whole however long the reading takes
// and whatever is committed meanwhile. The reading holds no writer. Every row is read in parts
// side by side where other readings can be begun at that same moment (db/ReadersAtOneMoment.h),
// else in one part.
#include "db/Database.h"
#include "db/OpenBooks.h"
#include "platform/controls/ListColumn.h"
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace reports {

class ReadingSource;
class TextsByKey;

struct SourcedRows {
    std::shared_ptr<const ReadingSource> source;
    // The column whose amounts, each to the cent, the window's total adds; -1 for none.
    int totalColumn = -1;
};

// Rows read, by column.
struct ReadRows {
    std::vector<platform::ListColumn> columns;
    int count = 0;
};

// One reading of a source's rows. Used on one thread at a time: begun with its first rows on a
// reading thread, then, handed over whole, every row on another.
class RowsReading {
public:
    // Opens the connection and begins the reading. Throws std::runtime_error when the books cannot
    // be read.
    explicit RowsReading(std::shared_ptr<const ReadingSource> source);
    ~RowsReading();
    RowsReading(const RowsReading&) = delete;
    RowsReading& operator=(const RowsReading&) = delete;

    // The first `most` rows. Throws std::runtime_error when they cannot be read.
    ReadRows firstRows(int most);
    // Every row, the first ones again among them, of the same moment. Gives up (db::ReadingStopped)
    // once `stopped` is set; throws std::runtime_error when the rows cannot be read.
    ReadRows everyRow(const std::atomic<bool>& stopped);

private:
    struct Part;
    std::vector<Part> partsOfEveryRow();
    ReadRows readPart(db::Connection& connection, const Part& part, const TextsByKey* repeated,
                      const std::atomic<bool>& stopped) const;

    std::shared_ptr<const ReadingSource> source_;
    QString path_;
    // Counted before the reading began.
    std::optional<db::CommitCount> counted_;
    db::Connection connection_;
};

}  // namespace reports
