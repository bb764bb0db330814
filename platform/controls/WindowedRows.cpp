/*
 * Answers for a cell by its row's position: from the cells given to keep() first, then from those
 * read, reading a block through the source where the row is in neither. Since cells are filed by
 * position and not by key, they hold only while each position keeps its key, which setKeys()
 * checks.
 */
#include "WindowedRows.h"
#include <algorithm>
#include <exception>

namespace platform {

WindowedRows::WindowedRows(std::shared_ptr<const RowSource> source, RowWindow first) : source_(std::move(source)) {
    for (std::size_t row = 0; row < first.keys.size(); ++row) {
        QVariantList cells;
        for (const ListColumn& column : first.columns) cells.append(column.value(qsizetype(row)));
        cells_.insert(int(row), std::move(cells));
    }
    keys_ = std::make_shared<const std::vector<RowKey>>(std::move(first.keys));
}

QVariant WindowedRows::value(int row, int column) {
    if (row < 0 || row >= count()) return {};
    if (const auto kept = kept_.constFind(row); kept != kept_.cend()) return kept->value(column);
    auto cells = cells_.constFind(row);
    if (cells == cells_.cend()) {
        readBlockOf(row);
        // Reading changed the hash and may have emptied it, so the old iterator is no longer
        // valid.
        cells = cells_.constFind(row);
    }
    return cells == cells_.cend() ? QVariant() : cells->value(column);
}

// A row that cannot be read is kept without cells, so that drawing it does not read it again.
void WindowedRows::readBlockOf(int row) {
    // Row 130 lies in the block from 128 up to 192; with 150 keys the end is cut to 150.
    const int first = row - row % kBlock;
    const int end = std::min(first + kBlock, count());
    // All the cells read go at once, before a block could take them past kKept; those in kept_
    // stay.
    if (cells_.size() + kBlock > kKept) cells_.clear();
    std::vector<QVariantList> read;
    try {
        const std::span<const RowKey> keys = std::span(*keys_).subspan(std::size_t(first), std::size_t(end - first));
        read = rowsOf(readSpan(*source_, keys), keys);
    } catch (const std::exception&) {
        read.resize(std::size_t(end - first));
    }
    for (int at = first; at < end; ++at) cells_.insert(at, std::move(read[std::size_t(at - first)]));
}

bool WindowedRows::setKeys(std::shared_ptr<const std::vector<RowKey>> keys) {
    const std::vector<RowKey>& known = *keys_;
    // The size is compared first, as std::equal reads as many new keys as are known.
    const bool prefix = known.size() <= keys->size() && std::equal(known.begin(), known.end(), keys->begin());
    if (!prefix) {
        cells_.clear();
        kept_.clear();
    }
    keys_ = std::move(keys);
    return prefix;
}

void WindowedRows::keep(int row, QVariantList cells) { kept_.insert(row, std::move(cells)); }

}  // namespace platform
