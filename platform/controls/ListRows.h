#pragma once
// The rows of a Listbox: their texts, tags and styles, held as plain values so that a list of
// tens of thousands of rows costs little more than its texts. Alignment comes from the list's
// columns, never from a cell.
#include <QAbstractTableModel>
#include <QFont>
#include <QStringList>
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

    // Cells beyond the last column are dropped.
    void insertAt(int row, const QList<QStringList>& rows);
    void removeAt(int row);
    void clearRows();
    const QString& cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    void setTag(int row, const QVariant& tag) { rows_[row].tag = tag; }
    const QVariant& tag(int row) const { return rows_[row].tag; }
    // An unset font keeps the list's own.
    void setFont(int row, const QFont& font);
    QFont font(int row) const { return rows_[row].font; }

private:
    struct Row {
        QStringList cells;
        QVariant tag;
        QFont font;
        bool styled = false;
    };
    std::function<Qt::Alignment(int)> alignment_;
    QList<Row> rows_;
    QStringList headings_;
    int columns_ = 1;  // a list without headings shows one column
};

}  // namespace platform
