#include "app/CustomerChoices.h"

#include "app/ConnectOrReport.h"
#include "db/Database.h"

namespace app {

QVector<CustomerChoice> customerChoices(db::Connection& connection) {
    QVector<CustomerChoice> customers;
    connection.forEachRow("select customerID, companyName from tblCustomers "
                          "WHERE customerID > ? AND active = ? ORDER BY companyName",
                          {-1, QStringLiteral("Yes")}, [&customers](const db::RowReader& row) {
                              customers.append({row.field(0).int64Value(), row.string(1)});
                          });
    return customers;
}

int CustomerChoicesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int CustomerChoicesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant CustomerChoicesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    const CustomerChoice& choice = rows_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return index.column() == kNameColumn ? choice.companyName : QString::number(choice.id);
    case Qt::UserRole: return choice.id;
    default: return {};
    }
}

bool CustomerChoicesModel::refresh() {
    if (readInSingleReading_) return true;
    QVector<CustomerChoice> rows{{0, QStringLiteral("Select...")}};
    if (read_) {
        rows += *read_;
        read_.reset();
    } else {
        auto connection = connectOrReport(kConnectIssue);
        if (!connection) return false;
        rows += customerChoices(*connection);
    }
    readInSingleReading_ = singleReadings_ > 0;
    if (rows == rows_) return true;
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    return true;
}

CustomerChoicesModel::SingleReading::~SingleReading() {
    if (--model_.singleReadings_ > 0) return;
    model_.readInSingleReading_ = false;
    model_.read_.reset();
}

}  // namespace app
