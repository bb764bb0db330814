#include "db/LookupIndexes.h"
#include "db/Database.h"

namespace db {

namespace {

struct LookupIndex {
    const char* name;
    const char* table;
    const char* columns;
};

// Document totals read a document's line amounts, and stock sums the status and quantity of an
// item's rows, from the index alone. A customer's statement and the projects whose customer
// changed are found by the customer, and the customers of a city by the city.
constexpr LookupIndex kIndexes[] = {
    {"idxInvoiceItemsByInvoice", "tblInvoiceItems", "invoiceNumber, quantity, price, discount, primaryTax"},
    {"idxEstimateItemsByEstimate", "tblEstimateItems", "estimateNumber, quantity, price, discount, primaryTax"},
    {"idxPaymentsByInvoice", "tblPayments", "invoiceNumber"},
    {"idxProjectJobsByProject", "tblProjectJobs", "projectID"},
    {"idxProjectPeriodsByJob", "tblProjectPeriods", "jobID"},
    {"idxInvoiceItemsByItem", "tblInvoiceItems", "itemID, status, quantity"},
    {"idxInvoiceItemsByDescription", "tblInvoiceItems", "description"},
    {"idxPurchaseOrderItemsByItem", "tblPurchaseOrderItems", "itemID, status, quantity"},
    {"idxInventoryItemsByCode", "tblInventoryItems", "itemID"},
    {"idxServicesByCode", "tblServices", "serviceID"},
    {"idxCustomersByActive", "tblCustomers", "active, companyName"},
    {"idxInvoicesByCustomer", "tblInvoices", "customerID"},
    {"idxProjectsByCustomer", "tblProjects", "customerID"},
    {"idxCustomersByCity", "tblCustomers", "billAddressCity"},
};

}  // namespace

QStringList lookupIndexStatements() {
    QStringList statements;
    for (const LookupIndex& index : kIndexes)
        statements << QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3)")
                          .arg(QString::fromUtf8(index.name), QString::fromUtf8(index.table),
                               QString::fromUtf8(index.columns));
    return statements;
}

QStringList lookupIndexNames() {
    QStringList names;
    for (const LookupIndex& index : kIndexes) names << QString::fromUtf8(index.name);
    return names;
}

bool createLookupIndexes(Connection& connection) {
    for (const QString& statement : lookupIndexStatements())
        if (!connection.execute(statement)) return false;
    return true;
}

}  // namespace db
