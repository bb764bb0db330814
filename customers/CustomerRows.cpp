#include "CustomerRows.h"
#include "db/Database.h"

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

QVector<CustomerListRow> listedCustomers(db::Connection& connection) {
    QVector<CustomerListRow> customers;
    connection.forEachRow("select customerID, companyName, billAddressCity, billAddressStateProvince, customerPhone "
                          "FROM tblCustomers WHERE customerID > ? AND active = ? ORDER BY companyName",
                          {0, QStringLiteral("Yes")}, [&customers](const db::RowReader& row) {
                              customers.append({row.field(0).int64Value(), row.field(1).stringValue(),
                                                row.field(2).stringValue(), row.field(3).stringValue(),
                                                row.field(4).stringValue()});
                          });
    return customers;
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
