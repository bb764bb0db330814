#include "ListRows.h"

namespace platform {

ListRows::ListRows(std::function<Qt::Alignment(int)> alignment, QObject* parent)
    : QAbstractTableModel(parent), alignment_(std::move(alignment)) {}

int ListRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int ListRows::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant ListRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    const Row& row = rows_[index.row()];
    switch (role) {
    case Qt::DisplayRole: return row.cells.value(index.column());
    case Qt::TextAlignmentRole: return int(alignment_(index.column()));
    case Qt::FontRole: return row.styled ? QVariant(row.font) : QVariant();
    case Qt::UserRole: return index.column() == 0 ? row.tag : QVariant();
    default: return {};
    }
}

QVariant ListRows::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return headings_.value(section);
}

void ListRows::setColumnCount(int columns) {
    if (columns == columns_) return;
    beginResetModel();
    columns_ = columns;
    for (Row& row : rows_)
        if (row.cells.size() > columns_) row.cells.resize(columns_);
    endResetModel();
}

void ListRows::setHeadings(const QStringList& headings) {
    headings_ = headings;
    if (columns_ > 0) emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

void ListRows::insertAt(int row, const QList<QStringList>& rows) {
    if (rows.isEmpty()) return;
    beginInsertRows({}, row, row + int(rows.size()) - 1);
    QList<Row> added;
    added.reserve(rows.size());
    for (const QStringList& cells : rows) added.append({cells.size() > columns_ ? cells.first(columns_) : cells, {}, {}, false});
    rows_.insert(row, added.size(), Row{});
    std::move(added.begin(), added.end(), rows_.begin() + row);
    endInsertRows();
}

void ListRows::removeAt(int row) {
    beginRemoveRows({}, row, row);
    rows_.removeAt(row);
    endRemoveRows();
}

void ListRows::clearRows() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

const QString& ListRows::cell(int row, int column) const {
    static const QString none;
    const QStringList& cells = rows_[row].cells;
    return column >= 0 && column < cells.size() ? cells[column] : none;
}

void ListRows::setCell(int row, int column, const QString& text) {
    if (column < 0) return;
    QStringList& cells = rows_[row].cells;
    if (cells.size() <= column) cells.resize(column + 1);
    cells[column] = text;
    if (column < columns_) emit dataChanged(index(row, column), index(row, column), {Qt::DisplayRole});
}

void ListRows::setFont(int row, const QFont& font) {
    rows_[row].font = font;
    rows_[row].styled = true;
    emit dataChanged(index(row, 0), index(row, columns_ - 1), {Qt::FontRole});
}

}  // namespace platform
