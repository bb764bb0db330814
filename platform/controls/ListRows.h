#pragma once
// The rows of a Listbox: each cell's raw value (a text, a number, a date, a key), kept by column,
// with the row's tag and style. A cell's text is made from its value when the view asks for it,
// by its column's format, so a list of tens of thousands of rows costs little more than its values
// and formats only the rows on screen. Alignment comes from the list's columns, never from a cell.
#include "CellFormat.h"
#include "ListCells.h"
#include "ListColumn.h"
#include <QAbstractTableModel>
#include <QFont>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace platform {

class ListRows;

// Rows changed where they stand (ListRows::refresh): a few rows read again, put in, replaced or
// taken out of a long list without reading the others.
class RowsRefresh {
public:
    int count() const;
    QVariant value(int row, int column) const;
    void remove(int row);
    // Row `fromRow` of `from`, columns of raw values read as the list's own are, put in before
    // `row`, or over it.
    void insert(int row, const std::vector<ListColumn>& from, qsizetype fromRow);
    void replace(int row, const std::vector<ListColumn>& from, qsizetype fromRow);
    // Where a row goes in rows kept in order: the first row that `before` does not place ahead of it.
    int placeFor(const std::function<bool(int row)>& before) const;

private:
    friend class ListRows;
    explicit RowsRefresh(ListRows& rows) : rows_(rows) {}
    ListRows& rows_;
};

class ListRows : public QAbstractTableModel {
    Q_OBJECT
public:
    // `alignment` answers the alignment of a column.
    explicit ListRows(std::function<Qt::Alignment(int)> alignment, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void setColumnCount(int columns);
    void setHeadings(const QStringList& headings);
    // A text shows as itself; other values through their column's format, or without one as
    // their plain text (nothing for NULL).
    void setColumnFormat(int column, CellFormat format);

    // Cells beyond the last column are dropped.
    void insertAt(int row, QList<QVariantList> rows);
    // Replaces every row by the rows of `columns`, all of one length; columns beyond the last
    // shown are kept unshown.
    void setColumns(std::vector<ListColumn> columns);
    void removeAt(int row);
    void clearRows();
    // Runs `change` on the rows, and the view sees them as after a refill: one reset, no
    // selection, no tags or styles.
    void refresh(const std::function<void(RowsRefresh&)>& change);
    // Every row of a list whose rows held now are the first of them, all of one length: the
    // others are added after them, the view keeping the rows it shows and its selection.
    void extendTo(std::vector<ListColumn> columns);
    QVariant value(int row, int column) const;  // NULL beyond the row's cells
    QString cell(int row, int column) const;
    // Up to `count` rows whose texts in `column` are the longest, longest first, made from a
    // bounded number of the column's rows however long the list is.
    QList<int> longestCells(int column, int count) const;
    // The values and formats as they stand, to be read apart from the list.
    ListCells cells() const;
    void setValue(int row, int column, const QVariant& value);
    void setTag(int row, const QVariant& tag);
    QVariant tag(int row) const { return tags_.value(row); }
    void setStyle(int row, bool bold, bool italic);
    bool bold(int row) const { return styles_.value(row) & kBold; }
    bool italic(int row) const { return styles_.value(row) & kItalic; }

private:
    friend class RowsRefresh;
    static constexpr quint8 kStyled = 1;
    static constexpr quint8 kBold = 2;
    static constexpr quint8 kItalic = 4;
    QVariant font(int row) const;
    void keepUnshownColumns(std::vector<ListColumn>& columns) const;

    std::function<Qt::Alignment(int)> alignment_;
    // At least the shown columns; a value set beyond them is kept in a column of its own.
    std::vector<ListColumn> cells_ = std::vector<ListColumn>(1);
    int rowCount_ = 0;
    // Empty until a row gets a tag or a style; then one for every row.
    QList<QVariant> tags_;
    QList<quint8> styles_;
    QStringList headings_;
    QList<CellFormat> formats_;
    int columns_ = 1;  // a list without headings shows one column
};

}  // namespace platform
