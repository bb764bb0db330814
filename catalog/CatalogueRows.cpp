/*
 * Reads and writes the item and service tables through one set of functions. The caller's
 * Catalogue picks a Table of statements and column names, so the two tables differ only in those
 * constants. Lists are read by place into parallel columns, while single entries are read and
 * changed by column name through a record set. Each function works on the connection it is given
 * and opens no transaction, so a caller that needs several writes to hold together has to wrap
 * them itself.
 */
#include "CatalogueRows.h"
#include "db/Database.h"
#include <QSet>

namespace catalog {
namespace {

// What differs between the two tables.
struct Table {
    const char* selectByCode;
    // The list's columns, read by place: code, name, description, unit, cost, price, key; and
    // those of the rows with one code.
    const char* selectInState;
    // Carries its own order, unlike selectInState, to which entryColumnsInState adds one.
    const char* selectInStateWithCode;
    const char* insertInto;
    const char* code;
    const char* name;
    const char* description;
};

// The parameters of the list statements are bound in the order placeholder code, state and, where
// there is a third, the code sought. The selected columns must keep their places, because
// appendEntries reads them by number.
constexpr Table kItemsTable{"select * FROM [tblInventoryItems] WHERE itemID = ? order by lineID",
                       "select itemID, itemName, itemDescription, unit, unitCost, unitPrice, lineID FROM tblInventoryItems "
                       "WHERE itemID <> ? and Active = ?",
                       "select itemID, itemName, itemDescription, unit, unitCost, unitPrice, lineID FROM tblInventoryItems "
                       "WHERE itemID <> ? and Active = ? and itemID = ? order by lineID",
                       "tblInventoryItems", "itemID", "itemName", "itemDescription"};
constexpr Table kServicesTable{"select * FROM [tblServices] WHERE serviceID = ? order by lineID",
                          "select serviceID, serviceName, serviceDescription, unit, unitCost, unitPrice, lineID FROM tblServices "
                          "WHERE serviceID <> ? and active = ?",
                          "select serviceID, serviceName, serviceDescription, unit, unitCost, unitPrice, lineID FROM "
                          "tblServices WHERE serviceID <> ? and active = ? and serviceID = ? order by lineID",
                          "tblServices", "serviceID", "serviceName", "serviceDescription"};

const Table& tableOf(Catalogue catalogue) { return catalogue == Catalogue::Items ? kItemsTable : kServicesTable; }

// The first-run placeholder rows carry these codes; no typed code, upper-cased, equals them.
QString placeholderCode(Catalogue catalogue) {
    return catalogue == Catalogue::Items ? QStringLiteral("Select Item...") : QStringLiteral("Select Service...");
}

CatalogueEntry entryOf(const db::RecordSet& row, const Table& table) {
    return {row.field(table.code).stringValue(),       row.field(table.name).stringValue(),
            row.field(table.description).stringValue(), row.field("unit").stringValue(),
            row.field("unitCost").doubleValue(),        row.field("unitPrice").doubleValue()};
}

}  // namespace

namespace {

// Adds one element to each of the seven columns for every row, so that the same index means the
// same entry in all of them. It only appends, which lets several calls fill one set of columns.
void appendEntries(db::Connection& connection, const QString& statement, const QVariantList& parameters,
                   EntryColumns& columns) {
    connection.forEachRow(statement, parameters, [&columns](const db::RowReader& row) {
        row.appendText(0, columns.codes);
        row.appendText(1, columns.names);
        row.appendText(2, columns.descriptions);
        row.appendText(3, columns.units);
        columns.costs.emplace_back(row.field(4).doubleValue());
        columns.prices.emplace_back(row.field(5).doubleValue());
        // A row without a key still gets an element, 0, or the keys would fall out of step with
        // the other columns.
        columns.keys.push_back(row.key(6).value_or(0));
    });
}

}  // namespace

EntryColumns entryColumnsInState(db::Connection& connection, Catalogue catalogue, const QString& state) {
    const Table& table = tableOf(catalogue);
    EntryColumns columns;
    appendEntries(connection, QString::fromUtf8(table.selectInState) + " order by lineID",
                  {placeholderCode(catalogue), state}, columns);
    return columns;
}

EntryColumns entryColumnsInState(db::Connection& connection, Catalogue catalogue, const QString& state,
                                 const QStringList& codes) {
    const Table& table = tableOf(catalogue);
    EntryColumns columns;
    // The set drops repeated codes, since a code given twice would bring its rows twice. Rows are
    // in key order within one code, but the codes themselves come in the set's order.
    for (const QString& code : QSet<QString>(codes.begin(), codes.end()))
        appendEntries(connection, table.selectInStateWithCode, {placeholderCode(catalogue), state, code}, columns);
    return columns;
}

std::optional<CatalogueEntry> entryByCode(db::Connection& connection, Catalogue catalogue, const QString& code) {
    const Table& table = tableOf(catalogue);
    const db::RecordSet row = connection.select(table.selectByCode, {code});
    if (row.eof()) return std::nullopt;
    return entryOf(row, table);
}

// Goes through the rows until one is live, because several can share a code: "No" then "Yes" gives
// Live, "No" and "No" give Deactivated. A state other than "No", even an empty one, counts as
// live.
CodeUse codeUse(db::Connection& connection, Catalogue catalogue, const QString& code) {
    db::RecordSet rows = connection.select(tableOf(catalogue).selectByCode, {code});
    if (rows.eof()) return CodeUse::Free;
    for (; !rows.eof(); rows.moveNext())
        if (rows.field("active").stringValue() != QLatin1String("No")) return CodeUse::Live;
    return CodeUse::Deactivated;
}

bool insertEntry(db::Connection& connection, Catalogue catalogue, const CatalogueEntry& entry) {
    const Table& table = tableOf(catalogue);
    db::Record record;
    record.column(table.code, entry.code);
    record.column(table.name, entry.name);
    record.column(table.description, entry.description);
    record.column("unit", entry.unit);
    record.doubleColumn("unitCost", entry.unitCost);
    record.doubleColumn("unitPrice", entry.unitPrice);
    // The list statements select on this state, so a new entry shows among the live ones at once.
    record.column("active", "Yes");
    return connection.insertRecord(table.insertInto, record);
}

bool updateEntry(db::Connection& connection, Catalogue catalogue, const CatalogueEntry& entry) {
    const Table& table = tableOf(catalogue);
    // Ordered by lineID, so the record set stands on the oldest row with the code. The code itself
    // and the active state are left as stored.
    db::RecordSet row = connection.select(table.selectByCode, {entry.code});
    if (row.eof()) return false;
    row.edit();
    row.setField(table.name, entry.name);
    row.setField(table.description, entry.description);
    row.setField("unit", entry.unit);
    row.setField("unitCost", entry.unitCost);
    row.setField("unitPrice", entry.unitPrice);
    return row.update();
}

bool setActiveState(db::Connection& connection, Catalogue catalogue, const QString& code, const QString& state) {
    db::RecordSet row = connection.select(tableOf(catalogue).selectByCode, {code});
    // Unlike in updateEntry, a missing row is no failure here, so callers report only writes that
    // went wrong.
    if (row.eof()) return true;
    row.edit();
    row.setField("active", state);
    return row.update();
}

}  // namespace catalog
