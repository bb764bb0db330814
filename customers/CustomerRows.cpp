/*
 * Reads and writes customers in tblCustomers. The list reads take a few columns of the live
 * customers into parallel arrays, while loading, adding and updating go through one table that
 * pairs each text member of Customer with its column. Adding numbers the customer and inserts it
 * in one transaction; updating edits the stored row in place, so columns not named here keep their
 * values.
 */
#include "CustomerRows.h"
#include "app/CustomerOrder.h"
#include "db/Database.h"
#include <algorithm>
#include <numeric>

namespace customers {
namespace {

struct TextColumn {
    QString Customer::*member;
    const char* column;
};

// Shared by customerById, insertCustomer and updateCustomer. A text member added to Customer needs
// a row here, or it is neither loaded nor stored.
constexpr TextColumn kTextColumns[] = {
    {&Customer::companyName, "companyName"},
    {&Customer::contactName, "contactName"},
    {&Customer::phone, "customerPhone"},
    {&Customer::fax, "customerFax"},
    {&Customer::email, "customerEmail"},
    {&Customer::terms, "customerTerms"},
    {&Customer::billLine1, "billAddressLine1"},
    {&Customer::billLine2, "billAddressLine2"},
    {&Customer::billCity, "billAddressCity"},
    {&Customer::billState, "billAddressStateProvince"},
    {&Customer::billPostalCode, "billAddressPostalCode"},
    {&Customer::billCountry, "billAddressCountry"},
    {&Customer::shipLine1, "shipAddressLine1"},
    {&Customer::shipLine2, "shipAddressLine2"},
    {&Customer::shipCity, "shipAddressCity"},
    {&Customer::shipState, "shipAddressStateProvince"},
    {&Customer::shipPostalCode, "shipAddressPostalCode"},
    {&Customer::shipCountry, "shipAddressCountry"},
};

constexpr const char* kPrimaryTaxColumn = "primaryTax";
// The column's name differs from the member's: it holds secondaryTax.
constexpr const char* kSecondaryTaxColumn = "postTotalTax";

}  // namespace

namespace {

// The order of the selected columns is fixed by the indexes 0 to 5 in appendListed. The last one
// yields 1 or 0, which tells a NULL name from an empty one when sorting. The plus before active is
// the SQLite idiom that keeps an index on that column out of the query plan.
constexpr const char* kListed = "select customerID, companyName, billAddressCity, billAddressStateProvince, customerPhone, "
                                "companyName is not null FROM tblCustomers WHERE customerID > ? AND +active = ?";

// Adds one entry to every array for each row, so that the same index means the same customer in
// all of them. Appending rather than replacing lets the overload for single ids call it repeatedly
// on one result.
void appendListed(db::Connection& connection, const QString& statement, const QVariantList& parameters,
                  ListedCustomers& read) {
    connection.forEachRow(statement, parameters, [&read](const db::RowReader& row) {
        read.ids.push_back(row.key(0).value_or(0));
        row.appendText(1, read.companyNames);
        row.appendText(2, read.cities);
        row.appendText(3, read.states);
        row.appendText(4, read.phones);
        read.named.push_back(row.field(5).integerValue());
    });
}

}  // namespace

// Read in key order and sorted here as the index on the name would give them: following the
// index into the table for every customer costs several times as much.
ListedCustomers listedCustomers(db::Connection& connection) {
    ListedCustomers read;
    appendListed(connection, QString::fromUtf8(kListed) + " ORDER BY customerID", {0, QStringLiteral("Yes")}, read);
    // Sorts row numbers instead of the arrays, then picks every array in that order so they stay
    // aligned. If ids 3, 5 and 8 are named C, A and B, order becomes 1, 2, 0 and the result lists
    // 5, 8, 3.
    std::vector<qsizetype> order(read.ids.size());
    std::iota(order.begin(), order.end(), 0);
    const auto placeOf = [&read](qsizetype row) {
        const auto at = std::size_t(row);
        return app::CustomerPlace{read.named[at] != 0, read.companyNames.bytes(row), read.ids[at]};
    };
    std::sort(order.begin(), order.end(), [&placeOf](qsizetype left, qsizetype right) { return placeOf(left) < placeOf(right); });
    ListedCustomers sorted;
    sorted.ids.reserve(order.size());
    sorted.named.reserve(order.size());
    for (const qsizetype row : order) {
        sorted.ids.push_back(read.ids[std::size_t(row)]);
        sorted.named.push_back(read.named[std::size_t(row)]);
    }
    sorted.companyNames = read.companyNames.picked(order);
    sorted.cities = read.cities.picked(order);
    sorted.states = read.states.picked(order);
    sorted.phones = read.phones.picked(order);
    return sorted;
}

// Runs one query per id and keeps the order of ids, not the list's order; placeCustomers finds
// each one's place. An id whose customer is missing or not live adds no entry.
ListedCustomers listedCustomers(db::Connection& connection, const QList<long long>& ids) {
    ListedCustomers read;
    for (const long long id : ids)
        appendListed(connection, QString::fromUtf8(kListed) + " AND customerID = ?", {0, QStringLiteral("Yes"), id}, read);
    return read;
}

// Does not look at active, so a customer that is no longer live is still found by its key.
std::optional<Customer> customerById(db::Connection& connection, const QString& id) {
    const db::RecordSet row = connection.select("SELECT * FROM tblCustomers WHERE customerID = ?", {id});
    if (row.eof()) return std::nullopt;
    Customer customer;
    for (const TextColumn& text : kTextColumns) customer.*text.member = row.field(text.column).stringValue();
    customer.primaryTax = row.field(kPrimaryTaxColumn).doubleValue();
    customer.secondaryTax = row.field(kSecondaryTaxColumn).doubleValue();
    return customer;
}

std::optional<long long> insertCustomer(db::Connection& connection, const Customer& customer) {
    db::Record record;
    for (const TextColumn& text : kTextColumns) record.column(text.column, customer.*text.member);
    record.doubleColumn(kPrimaryTaxColumn, customer.primaryTax);
    record.doubleColumn(kSecondaryTaxColumn, customer.secondaryTax);
    record.column("active", "Yes");
    long long key = 0;
    // Taking the key and inserting the row belong to one transaction. The lambda writes the key
    // into the outer variable, which is returned only once the transaction has succeeded.
    const bool inserted = db::inTransaction(connection, [&] {
        key = connection.nextKey("tblCustomers", "customerID");
        record.integerColumn("customerID", key);
        return connection.insertRecord("tblCustomers", record);
    });
    if (!inserted) return std::nullopt;
    return key;
}

bool updateCustomer(db::Connection& connection, const QString& id, const Customer& customer) {
    db::RecordSet row = connection.select("select * from tblCustomers where customerID = ?", {id});
    if (row.eof()) return false;
    // Only the columns set below change in the fetched row; active and the key are left as stored.
    row.edit();
    for (const TextColumn& text : kTextColumns) row.setField(text.column, customer.*text.member);
    row.setField(kPrimaryTaxColumn, customer.primaryTax);
    row.setField(kSecondaryTaxColumn, customer.secondaryTax);
    return row.update();
}

}  // namespace customers
