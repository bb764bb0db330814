#include "app/StockRule.h"
#include "db/Database.h"

namespace app {

double stockOnHand(db::Connection& connection, const QString& code) {
    const double filled = connection.scalarDouble(
        "select SUM(quantity) from tblPurchaseOrderItems where itemID = ? and status = 'Filled'", {code});
    const double invoiced = connection.scalarDouble(
        "select SUM(quantity) from tblInvoiceItems where status <> 'Void' and itemID = ?", {code});
    return filled - invoiced;
}

}  // namespace app
