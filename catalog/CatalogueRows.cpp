#include "CatalogueRows.h"
#include "db/Database.h"

namespace catalog {

db::RecordSet selectByCode(db::Connection& connection, Catalogue catalogue, const QString& code) {
    return connection.select(catalogue == Catalogue::Items
                                 ? "select * FROM [tblInventoryItems] WHERE itemID = ? order by lineID"
                                 : "select * FROM [tblServices] WHERE serviceID = ? order by lineID",
                             {code});
}

bool setActiveState(db::Connection& connection, Catalogue catalogue, const QString& code, const QString& state) {
    db::RecordSet row = selectByCode(connection, catalogue, code);
    if (row.eof()) return true;
    row.edit();
    row.setField("active", state);
    return row.update();
}

}  // namespace catalog
