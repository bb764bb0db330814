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
    ListCells();
    ListCells(std::vector<ListColumn> columns, QList<CellFormat> formats, int rows);
    ListCells(std::shared_ptr<const RowSource> source, std::shared_ptr<const std::vector<RowKey>> keys,
              QList<CellFormat> formats);
    // A copy reads a source's rows anew, apart from the one it was copied from.
    ListCells(const ListCells& other);
    ListCells& operator=(const ListCells& other);
    ListCells(ListCells&& other) noexcept;
    ListCells& operator=(ListCells&& other) noexcept;
    ~ListCells();

    int rowCount() const { return rows_; }
    QVariant value(int row, int column) const;  // NULL beyond the row's cells
    QString cell(int row, int column) const { return cellText(value(row, column), formats_.value(column)); }

private:
    // The stretch of a source's rows in hand, and the next ones being read meanwhile.
    struct Stretches;
    const std::vector<ListColumn>& columnsOfStretch(int stretch) const;

    std::vector<ListColumn> columns_;
    QList<CellFormat> formats_;
    int rows_ = 0;
    std::shared_ptr<const RowSource> source_;
    std::shared_ptr<const std::vector<RowKey>> keys_;
    mutable std::unique_ptr<Stretches> stretches_;
};

}  // namespace platform
