#pragma once
// The customers that the customer pop-ups offer, and the one model of them that every customer
// pop-up of the program shows.
#include <QAbstractTableModel>
#include <QString>
#include <QVector>
#include <optional>

namespace db {
class Connection;
}

namespace app {

struct CustomerChoice {
    long long id = 0;
    QString companyName;
    bool operator==(const CustomerChoice&) const = default;
};

// Live customers from key 0 up, by company name.
QVector<CustomerChoice> customerChoices(db::Connection& connection);

// Row 0 is "Select..." with ID 0, then the live customers: column 0 holds the company names,
// column 1 the IDs as text, and Qt::UserRole the ID of either. The model resets only when the
// customers read differ from the ones it holds.
class CustomerChoicesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kNameColumn = 0;
    static constexpr int kIdColumn = 1;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Reads the customers, unless a SingleReading in force has read them already. False when the
    // connection failed (reported): the model keeps what it had.
    bool refresh();

    // While one lives, the customers are read at most once, for every pop-up that refills; with
    // `read`, they were read already.
    class SingleReading {
    public:
        explicit SingleReading(CustomerChoicesModel& model, std::optional<QVector<CustomerChoice>> read = std::nullopt)
            : model_(model) {
            ++model_.singleReadings_;
            if (read) model_.read_ = std::move(read);
        }
        ~SingleReading();
        SingleReading(const SingleReading&) = delete;
        SingleReading& operator=(const SingleReading&) = delete;
    private:
        CustomerChoicesModel& model_;
    };

private:
    QVector<CustomerChoice> rows_;
    std::optional<QVector<CustomerChoice>> read_;  // for the next refresh, in a SingleReading only
    int singleReadings_ = 0;
    bool readInSingleReading_ = false;
};

}  // namespace app
