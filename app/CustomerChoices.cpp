/*
 * Reads the live customers into a two-column model and keeps it current with few reads and resets.
 * A first full read comes from needed(); after it, refresh() reads again either every customer or
 * just those that a SingleReading named. New rows replace the old ones only when they differ.
 * Nested SingleReadings share one count, one set of written keys and one flag telling that the
 * refresh is done.
 */
#include "app/CustomerChoices.h"

#include "app/ConnectOrReport.h"
#include "app/CustomerOrder.h"
#include "db/Database.h"
#include <algorithm>

namespace app {

namespace {

// The third column keeps a NULL name apart from an empty one, because the two sort differently in
// CustomerPlace.
constexpr const char* kLiveCustomers = "select customerID, companyName, companyName is not null from tblCustomers "
                                       "WHERE customerID > ? AND active = ? ORDER BY companyName";
constexpr const char* kLiveCustomer = "select customerID, companyName, companyName is not null from tblCustomers "
                                      "WHERE customerID = ? AND customerID > ? AND active = ?";

template <class Add> void forEachLive(db::Connection& connection, const char* statement, QVariantList parameters, Add add) {
    // Appended after the caller's own values to match the order of the placeholders: {7} becomes
    // 7, -1, "Yes" for kLiveCustomer.
    parameters << -1 << QStringLiteral("Yes");
    connection.forEachRow(statement, parameters, [&add](const db::RowReader& row) {
        add(CustomerChoice{row.field(0).int64Value(), row.string(1), row.field(2).integerValue() != 0});
    });
}

}  // namespace

QVector<CustomerChoice> customerChoices(db::Connection& connection) {
    QVector<CustomerChoice> customers;
    forEachLive(connection, kLiveCustomers, {}, [&customers](CustomerChoice customer) { customers.append(std::move(customer)); });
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

QModelIndexList CustomerChoicesModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                            Qt::MatchFlags flags) const {
    // Just a search for one exact hit, by key or by text in the ID column, takes the short way
    // below; names, partial matches and wrapping searches go to Qt's own.
    const bool byKey = role == Qt::UserRole;
    const bool byIdText = start.column() == kIdColumn && (role == Qt::DisplayRole || role == Qt::EditRole);
    if (!(byKey || byIdText) || hits != 1 || (flags & ~Qt::MatchCaseSensitive) != Qt::MatchExactly || !start.isValid())
        return QAbstractTableModel::match(start, role, value, hits, flags);
    bool whole = false;
    // The conversion also takes "007" as 7, a text that no row shows, so a search by text is
    // compared again below.
    const long long id = value.toLongLong(&whole);
    // The ID's text as the model writes it, and nothing else, finds it.
    if (!whole || (byIdText && value.toString() != QString::number(id))) return {};
    for (int row = start.row(); row < rows_.size(); ++row)
        if (rows_[row].id == id) return {index(row, start.column())};
    return {};
}

void CustomerChoicesModel::readAll(db::Connection& connection) {
    QVector<CustomerChoice> rows{{0, QStringLiteral("Select...")}};
    forEachLive(connection, kLiveCustomers, {}, [&rows](CustomerChoice customer) { rows.append(std::move(customer)); });
    // Set before the comparison: with no live customers the rows equal the initial "Select..."
    // alone, and each needed() would otherwise read them again.
    read_ = true;
    // A reset invalidates the indexes that views hold, so equal rows go without one.
    if (rows == rows_) return;
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

// Each customer written leaves its row, and comes back where its name now puts it while it is live.
void CustomerChoicesModel::readAgain(db::Connection& connection, const QList<long long>& ids) {
    // Worked on as a copy, so that the model's own rows change only between the begin and the end
    // of a reset.
    QVector<CustomerChoice> rows = rows_;
    for (const long long id : ids) {
        // "Select..." stays first.
        rows.erase(std::remove_if(rows.begin() + 1, rows.end(), [id](const CustomerChoice& row) { return row.id == id; }),
                   rows.end());
        // A customer no longer live gives no row here and so stays out.
        forEachLive(connection, kLiveCustomer, {id}, [&rows](CustomerChoice customer) {
            // CustomerPlace only views these bytes, so the array has to outlive it.
            const QByteArray name = customer.companyName.toUtf8();
            const CustomerPlace place{customer.named, name, customer.id};
            // A binary search that relies on the rows after "Select..." being in CustomerPlace
            // order: with Adams at 1 and Clark at 2, Baker goes in at 2.
            const auto at = std::partition_point(rows.begin() + 1, rows.end(), [&place](const CustomerChoice& row) {
                const QByteArray rowName = row.companyName.toUtf8();
                return CustomerPlace{row.named, rowName, row.id} < place;
            });
            rows.insert(at, std::move(customer));
        });
    }
    if (rows == rows_) return;
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void CustomerChoicesModel::needed() {
    if (read_) return;
    // A failed connection leaves read_ false, so the next call tries again.
    auto connection = connectQuietly();
    if (connection) readAll(*connection);
}

bool CustomerChoicesModel::refresh() {
    if (readInSingleReading_) return true;
    auto connection = connectOrReport(kConnectIssue);
    if (!connection) return false;
    // Outside a SingleReading the empty ChangedRows stands for any customer, which leads to a full
    // read.
    const ChangedRows written = singleReadings_ > 0 ? written_ : ChangedRows{};
    // Customers never read are read when needed, as they stand then.
    if (read_) {
        if (written.any())
            readAll(*connection);
        else
            readAgain(*connection, *written.keys);
    }
    // Reached only once a connection was had: after a failure, the next pop-up's refresh tries
    // again.
    readInSingleReading_ = singleReadings_ > 0;
    return true;
}

CustomerChoicesModel::SingleReading::SingleReading(CustomerChoicesModel& model, ChangedRows written) : model_(model) {
    // The outermost reading sets the keys, and nested ones work with those.
    if (model_.singleReadings_++ == 0) model_.written_ = std::move(written);
}

CustomerChoicesModel::SingleReading::~SingleReading() {
    if (--model_.singleReadings_ > 0) return;
    model_.readInSingleReading_ = false;
    model_.written_ = {};
}

}  // namespace app
