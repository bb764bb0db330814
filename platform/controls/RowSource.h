#pragma once
// Where a list's rows are read a window at a time, rather than all at once: a list of hundreds of
// thousands of rows reads the rows it shows, as they are shown. The list keeps every row's key, in
// its order; the source reads the rows of a range of keys.
#include "ListColumn.h"
#include <QVariantList>
#include <compare>
#include <future>
#include <span>
#include <vector>

namespace platform {

// A row's place in its list's order: the key its rows are ordered by, and a second key where
// several rows share the first (a document's lines, by document and line).
struct RowKey {
    qint64 major = 0;
    qint64 minor = 0;
    friend auto operator<=>(const RowKey&, const RowKey&) = default;
};

// Rows read together: their keys in order, and their raw values by column, one entry a row.
struct RowWindow {
    std::vector<RowKey> keys;
    std::vector<ListColumn> columns;
};

class RowSource {
public:
    virtual ~RowSource() = default;
    // The rows whose keys lie from `first` to `last`, in order, at most `most` of them (all of
    // them for -1). From any thread, each reading through a connection of its own; throws when
    // they cannot be read.
    virtual RowWindow rowsBetween(RowKey first, RowKey last, int most) const = 0;
    // All the rows from `first` to `last`, read apart from the caller where the source can, for
    // a caller that reads on through many of them (a printout).
    virtual std::future<RowWindow> rowsBetweenApart(RowKey first, RowKey last) const {
        return std::async(std::launch::deferred, [this, first, last] { return rowsBetween(first, last, -1); });
    }
};

// The cells of the rows keyed `keys` (in their order) among the rows `read`: a row not read
// (changed since its key was read) has none.
std::vector<QVariantList> rowsOf(const RowWindow& read, std::span<const RowKey> keys);
// The same by column, kept as read (NULL for a row not read).
std::vector<ListColumn> columnsOf(const RowWindow& read, std::span<const RowKey> keys);
// The rows keyed `keys`, from their first key to their last, as `source` reads them now.
RowWindow readSpan(const RowSource& source, std::span<const RowKey> keys);

}  // namespace platform
