/*
 * Turns raw values into shown text; a string bypasses the column's format, and a column out of
 * range reads as NULL.
 */
#include "ListCells.h"

namespace platform {

QString cellText(const QVariant& value, CellFormat format) {
    if (value.typeId() == QMetaType::QString) return value.toString();
    if (format) return format(value);
    return value.toString();
}

QVariant ListCells::value(int row, int column) const {
    return column >= 0 && std::size_t(column) < columns_.size() ? columns_[std::size_t(column)].value(row) : QVariant();
}

}  // namespace platform
