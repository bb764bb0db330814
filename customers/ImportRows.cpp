/*
 * Turns address-book contacts into rows of ten cells and writes such rows as customers. The order
 * of contactCells and of kCellColumns must stay the same, since a cell finds its column by
 * position alone.
 */
#include "ImportRows.h"
#include "db/Database.h"

namespace customers {
namespace {

// The tblCustomers column of each cell, in cell order.
constexpr const char* kCellColumns[] = {
    "companyName",      "contactName",     "customerPhone",           "customerEmail",         "billAddressLine1",
    "billAddressCity",  "billAddressStateProvince", "billAddressPostalCode", "billAddressCountry", "addressBookID",
};

}  // namespace

QStringList contactCells(const platform::Contact& contact) {
    // A contact without an address still gets its five address cells, so the later ones keep their
    // positions.
    const platform::PostalAddress address = contact.hasAddress ? contact.address : platform::PostalAddress{};
    return {contact.companyName, contact.firstName + u' ' + contact.lastName,
            contact.phone,       contact.email,
            address.street,      address.city,
            address.region,      address.postalCode,
            address.country,     contact.uniqueId};
}

QSet<QString> importedContactIds(db::Connection& connection) {
    QSet<QString> ids;
    db::RecordSet rows = connection.select("select addressBookID from tblCustomers where addressBookID is not null");
    for (; !rows.eof(); rows.moveNext()) ids.insert(rows.idxField(1).stringValue());
    return ids;
}

bool insertImportedCustomers(db::Connection& connection, const QList<QStringList>& rows) {
    return db::inTransaction(connection, [&] {
        // Read once and counted up here: with 41 as the highest key, three rows get 42, 43 and 44.
        // nextKey throws unless a write transaction is open.
        long long key = connection.nextKey("tblCustomers", "customerID");
        for (const QStringList& cells : rows) {
            db::Record record;
            record.integerColumn("customerID", key++);
            // value() gives an empty text for a missing cell, so a short row does not fail here.
            for (int cell = 0; cell <= kUniqueIdCell; ++cell) record.column(kCellColumns[cell], cells.value(cell));
            record.column("active", "Yes");
            if (!connection.insertRecord("tblCustomers", record)) return false;
        }
        return true;
    });
}

}  // namespace customers
