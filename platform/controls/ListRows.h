#pragma once
// The rows of a Listbox: each cell's raw value (a text, a number, a date, a key), with the row's
// tag and style. A cell's text is made from its value when the view asks for it, by its column's
// format, so a list of tens of thousands of rows costs little more than its values and formats
// only the rows on screen. Alignment comes from the list's columns, never from a cell.
#include "CellFormat.h"
#include <QAbstractTableModel>
#include <QFont>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace platform {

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
    void removeAt(int row);
    void clearRows();
    const QVariant& value(int row, int column) const;  // NULL beyond the row's cells
    QString cell(int row, int column) const;
    void setValue(int row, int column, const QVariant& value);
    void setTag(int row, const QVariant& tag) { rows_[row].tag = tag; }
    const QVariant& tag(int row) const { return rows_[row].tag; }
    void setStyle(int row, bool bold, bool italic);
    bool bold(int row) const { return rows_[row].style & kBold; }
    bool italic(int row) const { return rows_[row].style & kItalic; }

private:
    static constexpr quint8 kStyled = 1;
    static constexpr quint8 kBold = 2;
    static constexpr quint8 kItalic = 4;
    struct Row {
        QVariantList values;
        QVariant tag;
        quint8 style = 0;
    };
    QString text(const QVariant& value, int column) const;
    QVariant font(const Row& row) const;

    std::function<Qt::Alignment(int)> alignment_;
    QList<Row> rows_;
    QStringList headings_;
    QList<CellFormat> formats_;
    int columns_ = 1;  // a list without headings shows one column
};

}  // namespace platform
