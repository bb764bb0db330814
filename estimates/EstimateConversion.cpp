/*
 * Reads whether an estimate is invoiced, and copies a stored estimate into the data of a new
 * invoice.
 */
#include "EstimateConversion.h"
#include "db/Database.h"

namespace estimates {

bool estimateInvoiced(db::Connection& connection, long long number) {
    const db::RecordSet estimate =
        connection.select("select status from tblEstimates where estimateNumber = ?", {number});
    // No row counts as not invoiced, so eof() is tested before the field is read.
    return !estimate.eof() && estimate.field("status").stringValue() == QLatin1String("Invoiced");
}

app::InvoiceConversion estimateToInvoice(const app::documents::StoredDocument& estimate) {
    return {.customerId = estimate.header.customerId,
            .lines = estimateJobsToInvoiceJobs(estimate.lines),
            .fromEstimate = estimate.header.number,
            .fromProject = 0};
}

QVector<app::InvoiceLine> estimateJobsToInvoiceJobs(const QVector<app::documents::DocumentLine>& lines) {
    QVector<app::InvoiceLine> jobs = lines;
    for (app::InvoiceLine& job : jobs) {
        // The copy keeps its prices and quantities but must not carry the estimate's line keys
        // into the invoice.
        job.lineId = 0;
        job.projectId = 0;
        job.seconds = 0;
    }
    return jobs;
}

}  // namespace estimates
