#pragma once
// The rows of tblInventoryMovement, a table that no first run creates.
#include <QDateTime>
#include <QString>

namespace db {
class Connection;
}

namespace catalog {

bool movementTableExists(db::Connection& connection);

struct Movement {
    long long movementID = 0;
    int customerID = 0;
    QString itemCode;
    QDateTime date;
    double quantity = 0;
};

bool insertMovement(db::Connection& connection, const Movement& movement);

}  // namespace catalog
