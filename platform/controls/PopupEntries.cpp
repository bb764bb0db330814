/*
 * Serves a list of strings as a Qt model, one text a row, the same for display and editing, and
 * announces each change so that attached views follow.
 */
#include "PopupEntries.h"

namespace platform {

QVariant PopupEntries::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= texts_.size()) return {};
    return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(texts_[index.row()]) : QVariant();
}

bool PopupEntries::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= texts_.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    texts_[index.row()] = value.toString();
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

void PopupEntries::append(const QStringList& texts) {
    if (texts.isEmpty()) return;
    // The last row is inclusive: 2 texts added to 3 announce rows 3 to 4. An empty list would put
    // the last before the first, hence the early return.
    beginInsertRows({}, int(texts_.size()), int(texts_.size() + texts.size() - 1));
    texts_ += texts;
    endInsertRows();
}

void PopupEntries::clear() {
    beginResetModel();
    texts_.clear();
    endResetModel();
}

}  // namespace platform
