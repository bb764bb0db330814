#pragma once
// A pop-up's entries of its own: texts alone, added many at once, so that a pop-up of thousands
// of entries fills as fast as a list.
#include <QAbstractListModel>
#include <QStringList>

namespace platform {

class PopupEntries : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(texts_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    void append(const QStringList& texts);
    void clear();

private:
    QStringList texts_;
};

}  // namespace platform
