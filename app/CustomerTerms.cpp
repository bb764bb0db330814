/*
 * Reads one customer's tax rate and payment terms by key, with the key bound to the query as a
 * parameter.
 */
#include "app/CustomerTerms.h"

#include "db/Database.h"

namespace app {

CustomerTerms customerTerms(db::Connection& connection, const QString& customerId) {
    const db::RecordSet customer =
        connection.select("select primaryTax, customerTerms FROM tblCustomers WHERE customerID = ?", {customerId});
    return {customer.field("primaryTax").doubleValue(), customer.field("customerTerms").stringValue()};
}

}  // namespace app
