#include "ListCells.h"
#include <algorithm>

namespace platform {

namespace {

// Rows read together for a printout: its pages ask for them in order.
constexpr int kStretch = 1024;

}  // namespace

QString cellText(const QVariant& value, CellFormat format) {
    if (value.typeId() == QMetaType::QString) return value.toString();
    if (format) return format(value);
    return value.toString();
}

// A stretch that cannot be read shows empty; the window that lists it said so when it opened.
QVariant ListCells::value(int row, int column) const {
    if (!source_)
        return column >= 0 && std::size_t(column) < columns_.size() ? columns_[std::size_t(column)].value(row) : QVariant();
    if (row < 0 || row >= rows_) return {};
    if (stretchStart_ < 0 || row < stretchStart_ || row >= stretchStart_ + int(stretch_.size())) {
        stretchStart_ = row - row % kStretch;
        const int end = std::min(stretchStart_ + kStretch, rows_);
        try {
            stretch_ = readRows(*source_, std::span(*keys_).subspan(std::size_t(stretchStart_), std::size_t(end - stretchStart_)));
        } catch (const std::exception&) {
            stretch_.assign(std::size_t(end - stretchStart_), {});
        }
    }
    return stretch_[std::size_t(row - stretchStart_)].value(column);
}

}  // namespace platform
