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
    case Qt::DisplayRole: return text(row.values.value(index.column()), index.column());
    case Qt::TextAlignmentRole: return int(alignment_(index.column()));
    case Qt::FontRole: return font(row);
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
        if (row.values.size() > columns_) row.values.resize(columns_);
    endResetModel();
}

void ListRows::setHeadings(const QStringList& headings) {
    headings_ = headings;
    if (columns_ > 0) emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

void ListRows::setColumnFormat(int column, CellFormat format) {
    if (column < 0) return;
    if (formats_.size() <= column) formats_.resize(column + 1, nullptr);
    formats_[column] = format;
    if (!rows_.isEmpty() && column < columns_)
        emit dataChanged(index(0, column), index(int(rows_.size()) - 1, column), {Qt::DisplayRole});
}

QString ListRows::text(const QVariant& value, int column) const {
    if (value.typeId() == QMetaType::QString) return value.toString();
    if (const CellFormat format = formats_.value(column)) return format(value);
    return value.toString();
}

// Only the weight and slant are set: the view resolves the rest from the list's own font.
QVariant ListRows::font(const Row& row) const {
    if (!(row.style & kStyled)) return {};
    QFont style;
    style.setBold(row.style & kBold);
    style.setItalic(row.style & kItalic);
    return style;
}

void ListRows::insertAt(int row, QList<QVariantList> rows) {
    if (rows.isEmpty()) return;
    beginInsertRows({}, row, row + int(rows.size()) - 1);
    for (QVariantList& values : rows)
        if (values.size() > columns_) values.resize(columns_);
    if (rows_.isEmpty()) {
        rows_.reserve(rows.size());
        for (QVariantList& values : rows) rows_.append({std::move(values), {}, 0});
    } else {
        rows_.insert(row, rows.size(), Row{});
        auto target = rows_.begin() + row;
        for (QVariantList& values : rows) (target++)->values = std::move(values);
    }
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
    rows_.squeeze();
    endResetModel();
}

const QVariant& ListRows::value(int row, int column) const {
    static const QVariant none;
    const QVariantList& values = rows_[row].values;
    return column >= 0 && column < values.size() ? values[column] : none;
}

QString ListRows::cell(int row, int column) const { return text(value(row, column), column); }

void ListRows::setValue(int row, int column, const QVariant& value) {
    if (column < 0) return;
    QVariantList& values = rows_[row].values;
    if (values.size() <= column) values.resize(column + 1);
    values[column] = value;
    if (column < columns_) emit dataChanged(index(row, column), index(row, column), {Qt::DisplayRole});
}

void ListRows::setStyle(int row, bool bold, bool italic) {
    rows_[row].style = quint8(kStyled | (bold ? kBold : 0) | (italic ? kItalic : 0));
    emit dataChanged(index(row, 0), index(row, columns_ - 1), {Qt::FontRole});
}

}  // namespace platform
