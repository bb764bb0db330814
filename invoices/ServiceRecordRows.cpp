/*
 * Looks for the optional service record table and adds rows to it through a connection the caller
 * supplies.
 */
#include "ServiceRecordRows.h"
#include "db/Database.h"

namespace invoices {

// The type test keeps an index or view of that name from counting; nocase lets a name like
// TBLSERVICERECORDS match.
bool serviceRecordTableExists(db::Connection& connection) {
    return !connection
                .select("select name from sqlite_master where type = ? and name = ? collate nocase",
                        {QStringLiteral("table"), QStringLiteral("tblServiceRecords")})
                .eof();
}

bool insertServiceRecord(db::Connection& connection, const ServiceRecord& record) {
    db::Record row;
    row.integerColumn("recordID", record.recordID);
    row.integerColumn("customerID", record.customerID);
    row.column("serviceID", record.serviceCode);
    row.dateColumn("recordDate", record.date);
    row.doubleColumn("quantity", record.quantity);
    return connection.insertRecord("tblServiceRecords", row);
}

}  // namespace invoices
