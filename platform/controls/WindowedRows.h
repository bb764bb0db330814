#pragma once
// The rows of a list read from a row source as they are shown (RowSource.h): every row's key,
// and the cells of the rows read lately, a block at a time. At first only the first rows are
// known; every row's key follows once read apart.
#include "RowSource.h"
#include <QHash>
#include <memory>

namespace platform {

class WindowedRows {
public:
    // `first`: the first rows, read at once.
    WindowedRows(std::shared_ptr<const RowSource> source, RowWindow first);

    int count() const { return int(keys_->size()); }
    // Reads the block of rows that holds `row` when its cells are not kept; NULL when it cannot
    // be read.
    QVariant value(int row, int column);
    // Every row's key. False when the rows known so far are not the first of them (the rows
    // changed meanwhile): none of the cells read is kept then.
    bool setKeys(std::shared_ptr<const std::vector<RowKey>> keys);
    // Cells of a row read otherwise, kept for as long as the keys.
    void keep(int row, QVariantList cells);

    std::shared_ptr<const RowSource> source() const { return source_; }
    std::shared_ptr<const std::vector<RowKey>> keys() const { return keys_; }

    // Rows read together, and the most kept: a screenful or two of a long list scrolled through.
    static constexpr int kBlock = 64;
    static constexpr int kKept = 4096;

private:
    void readBlockOf(int row);

    std::shared_ptr<const RowSource> source_;
    std::shared_ptr<const std::vector<RowKey>> keys_;
    QHash<int, QVariantList> cells_;  // by row
    QHash<int, QVariantList> kept_;   // by row, never given up
};

}  // namespace platform
