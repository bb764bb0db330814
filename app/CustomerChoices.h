#pragma once
// The customers that the customer pop-ups offer, and the one model of them that every customer
// pop-up of the main window shows.
#include "app/ChangedRows.h"
#include <QAbstractTableModel>
#include <QString>
#include <QVector>

namespace db {
class Connection;
}

namespace app {

struct CustomerChoice {
    long long id = 0;
    QString companyName;
    bool named = true;  // the stored name is not NULL
    bool operator==(const CustomerChoice&) const = default;
};

// Live customers from key 0 up, by company name.
QVector<CustomerChoice> customerChoices(db::Connection& connection);

// Row 0 is "Select..." with ID 0, then the live customers: column 0 holds the company names,
// column 1 the IDs as text, and Qt::UserRole the ID of either. The customers are read when a
// pop-up first needs them (needed()); until then the model holds "Select..." alone. It resets
// only when the customers differ from the ones it holds; a customer written is read alone and put
// in its place.
class CustomerChoicesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kNameColumn = 0;
    static constexpr int kIdColumn = 1;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // An exact search of an ID, as text or as key, finds it without a look at every name.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override;

    // Reads every customer, unless they were read already; a failed connection is reported.
    void needed();
    // A refresh after the customers changed: within a SingleReading, the customers it names
    // (or all, when it names none) are read again once, for every pop-up that refreshes;
    // outside one, any customer may have changed. False when the connection failed (reported):
    // the model keeps what it had.
    bool refresh();

    // While one lives, the customers are read at most once, for every pop-up that refreshes.
    class SingleReading {
    public:
        explicit SingleReading(CustomerChoicesModel& model, ChangedRows written = {});
        ~SingleReading();
        SingleReading(const SingleReading&) = delete;
        SingleReading& operator=(const SingleReading&) = delete;
    private:
        CustomerChoicesModel& model_;
    };

private:
    void readAll(db::Connection& connection);
    void readAgain(db::Connection& connection, const QList<long long>& ids);

    QVector<CustomerChoice> rows_{{0, QStringLiteral("Select...")}};
    bool read_ = false;
    ChangedRows written_;  // within a SingleReading
    int singleReadings_ = 0;
    bool readInSingleReading_ = false;
};

}  // namespace app
