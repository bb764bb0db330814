#pragma once
// A copy of a list's raw values and column formats as they stood when it was taken: what a
// printout reads on a thread of its own while the list itself goes on changing. Taking it copies
// the columns' compact buffers or shares their values, so it costs little even for long lists.
// The copy of a list read from a row source (RowSource.h) keeps its keys and reads the rows, a
// stretch at a time, as they are asked for, on the thread that asks.
#include "CellFormat.h"
#include "ListColumn.h"
#include "RowSource.h"
#include <QList>
#include <memory>
#include <vector>

namespace platform {

// A cell's text as its list shows it: a text as itself, other values through the column's
// format, or as their plain text where the column has none.
QString cellText(const QVariant& value, CellFormat format);

class ListCells {
public:
    ListCells() = default;
    ListCells(std::vector<ListColumn> columns, QList<CellFormat> formats, int rows)
        : columns_(std::move(columns)), formats_(std::move(formats)), rows_(rows) {}
    ListCells(std::shared_ptr<const RowSource> source, std::shared_ptr<const std::vector<RowKey>> keys,
              QList<CellFormat> formats)
        : formats_(std::move(formats)), rows_(int(keys->size())), source_(std::move(source)), keys_(std::move(keys)) {}

    int rowCount() const { return rows_; }
    QVariant value(int row, int column) const;  // NULL beyond the row's cells
    QString cell(int row, int column) const { return cellText(value(row, column), formats_.value(column)); }

private:
    std::vector<ListColumn> columns_;
    QList<CellFormat> formats_;
    int rows_ = 0;
    std::shared_ptr<const RowSource> source_;
    std::shared_ptr<const std::vector<RowKey>> keys_;
    // The stretch of a source's rows read last, from its first row.
    mutable std::vector<QVariantList> stretch_;
    mutable int stretchStart_ = -1;
};

}  // namespace platform
