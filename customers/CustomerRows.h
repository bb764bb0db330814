#pragma once
// The rows of tblCustomers that the Customers tab lists, loads, adds and updates.
#include "platform/controls/Utf8Texts.h"
#include <QList>
#include <QString>
#include <QVector>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace customers {

// A customer as the Customers tab edits it.
struct Customer {
    QString companyName, contactName, phone, fax, email, terms;
    QString billLine1, billLine2, billCity, billState, billPostalCode, billCountry;
    QString shipLine1, shipLine2, shipCity, shipState, shipPostalCode, shipCountry;
    double primaryTax = 0;
    double secondaryTax = 0;
};

// The Customers tab's list by column, one entry per customer.
struct ListedCustomers {
    std::vector<qint64> ids;
    platform::Utf8Texts companyNames, cities, states, phones;
    std::vector<qint64> named;  // 1 where the stored name is not NULL
};

// The Customers tab's list: live customers above the placeholder, by company name
// (app/CustomerOrder.h).
ListedCustomers listedCustomers(db::Connection& connection);
// The same of the customers `ids` alone, those listed.
ListedCustomers listedCustomers(db::Connection& connection, const QList<long long>& ids);

// Nothing when no customer has the key `id`.
std::optional<Customer> customerById(db::Connection& connection, const QString& id);
// A new live customer, keyed MAX(customerID) + 1: its key, nothing when the write failed.
std::optional<long long> insertCustomer(db::Connection& connection, const Customer& customer);
// Writes the edited columns into the stored customer `id`; its other columns (state,
// address-book ID, notes) stay. False when there is no such customer or the write failed.
bool updateCustomer(db::Connection& connection, const QString& id, const Customer& customer);

}  // namespace customers
