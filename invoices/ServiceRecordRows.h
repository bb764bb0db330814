#pragma once
// The rows of tblServiceRecords, a table that no first run creates.
#include <QDateTime>
#include <QString>

namespace db {
class Connection;
}

namespace invoices {

bool serviceRecordTableExists(db::Connection& connection);

struct ServiceRecord {
    long long recordID = 0;
    long long customerID = 0;
    QString serviceCode;
    QDateTime date;
    double quantity = 0;
};

bool insertServiceRecord(db::Connection& connection, const ServiceRecord& record);

}  // namespace invoices
