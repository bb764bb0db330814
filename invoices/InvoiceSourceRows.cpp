/*
 * Marks the estimate and the project that an invoice header names as invoiced, the estimate first.
 * It writes through the caller's connection and opens none of its own, so that the changes can
 * share the transaction of the save. InvoiceTab hands markSourcesInvoiced to its editor for the
 * saving of new invoices.
 */
#include "InvoiceSourceRows.h"
#include "db/Database.h"

namespace invoices {

namespace {

const QString kInvoiced = QStringLiteral("Invoiced");

bool markEstimate(db::Connection& connection, long long estimateNumber) {
    db::RecordSet estimate = connection.select("select * from tblEstimates where estimateNumber = ?", {estimateNumber});
    if (estimate.eof()) return true;
    estimate.edit();
    estimate.setField("status", kInvoiced);
    return estimate.update();
}

bool markProject(db::Connection& connection, long long projectId, long long invoiceNumber) {
    db::RecordSet project = connection.select("select * from tblProjects where projectID = ?", {projectId});
    if (project.eof()) return true;
    project.edit();
    project.setField("status", kInvoiced);
    project.setField("toInvoice", invoiceNumber);
    return project.update();
}

}  // namespace

bool markSourcesInvoiced(db::Connection& connection, const app::documents::DocumentHeader& invoice) {
    // With fromEstimate 12 and fromProject 0 only the estimate is written; a failed estimate write
    // returns before the project is touched.
    if (invoice.fromEstimate > 0 && !markEstimate(connection, invoice.fromEstimate)) return false;
    return invoice.fromProject <= 0 || markProject(connection, invoice.fromProject, invoice.number);
}

}  // namespace invoices
