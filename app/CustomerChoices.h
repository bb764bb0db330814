#pragma once
// The customers that the customer pop-ups offer.
#include <QString>
#include <QVector>

namespace db {
class Connection;
}

namespace app {

struct CustomerChoice {
    long long id = 0;
    QString companyName;
};

// Live customers from key 0 up, by company name.
QVector<CustomerChoice> customerChoices(db::Connection& connection);

}  // namespace app
