/*
 * Finds the name, description and price for a typed code in the table of its kind, or nothing when
 * no row has the code.
 */
#include "app/documents/CatalogueLookup.h"

#include "db/Database.h"

namespace app::documents {

std::optional<CatalogueOffer> catalogueOffer(db::Connection& connection, CodeKind kind, const QString& code) {
    const bool item = kind == CodeKind::Item;
    const db::RecordSet row =
        connection.select(item ? "select itemName, itemDescription, unitPrice FROM [tblInventoryItems] "
                                 "WHERE itemID = ? order by lineID"
                               : "select serviceName, serviceDescription, unitPrice FROM [tblServices] "
                                 "WHERE serviceID = ? order by lineID",
                          {code});
    if (row.eof()) return std::nullopt;
    // Name and description are read by position, counted from 1, because the two tables name those
    // columns differently.
    return CatalogueOffer{row.idxField(1).stringValue(), row.idxField(2).stringValue(),
                          row.field("unitPrice").doubleValue()};
}

}  // namespace app::documents
