#pragma once
// A report's list of thousands of rows read from a source (ReadingSource.h): its first rows at
// once, then every row, read apart in parts beside each other. Every row is read at one moment of
// the books (db/OneMoment.h), however long the reading takes and whatever is committed meanwhile:
// each part reads a stretch of rows at a time in a read transaction of its own, so that a commit
// never waits long, and every row is read again when a commit came between two stretches.
#include "db/ChangeCounter.h"
#include "platform/controls/ListColumn.h"
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace reports {

class ReadingSource;

struct SourcedRows {
    std::shared_ptr<const ReadingSource> source;
    // The column whose amounts, each to the cent, the window's total adds; -1 for none.
    int totalColumn = -1;
};

// Rows read at one moment of the books, by column.
struct ReadRows {
    std::vector<platform::ListColumn> columns;
    int count = 0;
    std::optional<db::FileMoment> moment;  // nothing where it cannot be told
};

// The first `most` rows, read now through a connection of their own. Throws std::runtime_error
// when they cannot be read.
ReadRows firstRowsOf(const ReadingSource& source, int most);

// Every row, each part on a reading thread of its own; `connection` finds the parts. Gives up
// (db::ReadingStopped) once `stopped` is set; throws std::runtime_error when the rows cannot be
// read.
ReadRows everyRowOf(const ReadingSource& source, db::Connection& connection, const std::atomic<bool>& stopped);

}  // namespace reports
