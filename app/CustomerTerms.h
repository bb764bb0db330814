#pragma once
// What a document copies from its customer when the customer is chosen: the tax rate and
// the payment terms of the tblCustomers row.
#include <QString>

namespace db {
class Connection;
}

namespace app {

struct CustomerTerms {
    double taxRate = 0;
    QString terms;
};

// The customer with key `customerId`; a customer that is not stored reads as no rate and no terms.
CustomerTerms customerTerms(db::Connection& connection, const QString& customerId);

}  // namespace app
