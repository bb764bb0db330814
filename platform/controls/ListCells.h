#pragma once
// A copy of a list's raw values and column formats as they stood when it was taken: what a
// printout reads on a thread of its own while the list itself goes on changing. Taking it copies
// the columns' compact buffers or shares their values, so it costs little even for long lists.
#include "CellFormat.h"
#include "ListColumn.h"
#include <QList>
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

    int rowCount() const { return rows_; }
    QVariant value(int row, int column) const;  // NULL beyond the row's cells
    QString cell(int row, int column) const { return cellText(value(row, column), formats_.value(column)); }

private:
    std::vector<ListColumn> columns_;
    QList<CellFormat> formats_;
    int rows_ = 0;
};

}  // namespace platform
