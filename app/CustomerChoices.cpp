#include "app/CustomerChoices.h"

#include "db/Database.h"

namespace app {

QVector<CustomerChoice> customerChoices(db::Connection& connection) {
    QVector<CustomerChoice> customers;
    for (db::RecordSet rows = connection.select("select customerID, companyName from tblCustomers "
                                                "WHERE customerID > ? AND active = ? ORDER BY companyName",
                                                {-1, QStringLiteral("Yes")});
         !rows.eof(); rows.moveNext())
        customers.append({rows.field("customerID").int64Value(), rows.field("companyName").stringValue()});
    return customers;
}

}  // namespace app
