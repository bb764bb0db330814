#pragma once
// Where a list's rows are read a window at a time, rather than all at once: a list of hundreds of
// thousands of rows reads the rows it shows, as they are shown. The list keeps every row's key, in
// its order; the source reads the rows of a range of keys.
#include "ListColumn.h"
#include <QVariantList>
#include <compare>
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
};

// The cells of the rows keyed `keys` (in their order), as `source` reads them now: a row it no
// longer reads (changed since its key was read) has none.
std::vector<QVariantList> readRows(const RowSource& source, std::span<const RowKey> keys);
// The same by column, kept as the source reads them (NULL for a row no longer read).
std::vector<ListColumn> readColumns(const RowSource& source, std::span<const RowKey> keys);

}  // namespace platform
