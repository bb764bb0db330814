#include "CustomerRows.h"
#include "db/Database.h"
#include <algorithm>
#include <numeric>

namespace customers {
namespace {

struct TextColumn {
    QString Customer::*member;
    const char* column;
};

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
constexpr const char* kSecondaryTaxColumn = "postTotalTax";

}  // namespace

// Read in key order and sorted here as the index on the name would give them (by the name's
// bytes, as the database orders texts, equal names by key): following the index into the table
// for every customer costs several times as much.
ListedCustomers listedCustomers(db::Connection& connection) {
    ListedCustomers read;
    connection.forEachRow("select customerID, companyName, billAddressCity, billAddressStateProvince, customerPhone "
                          "FROM tblCustomers WHERE customerID > ? AND +active = ? ORDER BY customerID",
                          {0, QStringLiteral("Yes")}, [&read](const db::RowReader& row) {
                              read.ids.push_back(row.key(0).value_or(0));
                              row.appendText(1, read.companyNames);
                              row.appendText(2, read.cities);
                              row.appendText(3, read.states);
                              row.appendText(4, read.phones);
                          });
    std::vector<qsizetype> order(read.ids.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&names = read.companyNames](qsizetype left, qsizetype right) {
        return names.bytes(left) < names.bytes(right);
    });
    ListedCustomers sorted;
    sorted.ids.reserve(order.size());
    for (const qsizetype row : order) sorted.ids.push_back(read.ids[std::size_t(row)]);
    sorted.companyNames = read.companyNames.picked(order);
    sorted.cities = read.cities.picked(order);
    sorted.states = read.states.picked(order);
    sorted.phones = read.phones.picked(order);
    return sorted;
}

std::optional<Customer> customerById(db::Connection& connection, const QString& id) {
    const db::RecordSet row = connection.select("SELECT * FROM tblCustomers WHERE customerID = ?", {id});
    if (row.eof()) return std::nullopt;
    Customer customer;
    for (const TextColumn& text : kTextColumns) customer.*text.member = row.field(text.column).stringValue();
    customer.primaryTax = row.field(kPrimaryTaxColumn).doubleValue();
    customer.secondaryTax = row.field(kSecondaryTaxColumn).doubleValue();
    return customer;
}

bool insertCustomer(db::Connection& connection, const Customer& customer) {
    db::Record record;
    record.integerColumn("customerID", connection.nextKey("tblCustomers", "customerID"));
    for (const TextColumn& text : kTextColumns) record.column(text.column, customer.*text.member);
    record.doubleColumn(kPrimaryTaxColumn, customer.primaryTax);
    record.doubleColumn(kSecondaryTaxColumn, customer.secondaryTax);
    record.column("active", "Yes");
    return connection.insertRecord("tblCustomers", record);
}

bool updateCustomer(db::Connection& connection, const QString& id, const Customer& customer) {
    db::RecordSet row = connection.select("select * from tblCustomers where customerID = ?", {id});
    if (row.eof()) return false;
    row.edit();
    for (const TextColumn& text : kTextColumns) row.setField(text.column, customer.*text.member);
    row.setField(kPrimaryTaxColumn, customer.primaryTax);
    row.setField(kSecondaryTaxColumn, customer.secondaryTax);
    return row.update();
}

}  // namespace customers
