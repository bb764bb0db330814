/*
 * Looks for the movement table and inserts single rows into it. insertMovement does not check for
 * the table, so callers ask movementTableExists first.
 */
#include "MovementRows.h"
#include "db/Database.h"

namespace catalog {

// The comparison ignores case because SQLite does so for table names; the type condition keeps a
// view of that name from counting.
bool movementTableExists(db::Connection& connection) {
    return !connection
                .select("select name from sqlite_master where type = ? and name = ? collate nocase",
                        {QStringLiteral("table"), QStringLiteral("tblInventoryMovement")})
                .eof();
}

bool insertMovement(db::Connection& connection, const Movement& movement) {
    db::Record record;
    record.integerColumn("movementID", movement.movementID);
    record.integerColumn("customerID", movement.customerID);
    record.column("itemID", movement.itemCode);
    record.dateColumn("movementDate", movement.date);
    record.doubleColumn("quantity", movement.quantity);
    return connection.insertRecord("tblInventoryMovement", record);
}

}  // namespace catalog
