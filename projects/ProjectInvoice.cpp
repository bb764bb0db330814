/*
 * Turns timed jobs into invoice lines in two forms, which differ in how they count hours and where
 * the price comes from.
 */
#include "ProjectInvoice.h"
#include "ElapsedTime.h"

namespace projects {

QVector<app::documents::DocumentLine> projectInvoiceLines(long long projectId, const QVector<TimedJob>& jobs,
                                                          double taxRate) {
    QVector<app::documents::DocumentLine> lines;
    lines.reserve(jobs.size());
    for (const TimedJob& timed : jobs) {
        app::documents::DocumentLine line;
        line.serviceCode = timed.job.serviceId;
        line.description = timed.job.description;
        line.comments = timed.job.comments;
        line.price = timed.job.billingRate;
        // The quantity is rounded but the exact seconds travel along in the line: 522 seconds bill
        // 0.15 hours and stay 522.
        line.quantity = billedHours(timed.seconds);
        line.taxRate = taxRate;
        line.projectId = projectId;
        line.seconds = timed.seconds;
        lines.append(line);
    }
    return lines;
}

QVector<app::documents::DocumentLine> wholeHourInvoiceLines(const QVector<TimedJob>& jobs, double defaultRate) {
    QVector<app::documents::DocumentLine> lines;
    lines.reserve(jobs.size());
    for (const TimedJob& timed : jobs) {
        app::documents::DocumentLine line;
        line.serviceCode = timed.job.serviceId;
        line.description = timed.job.description;
        line.price = defaultRate;
        // Both operands are integers, so the division itself drops the rest: 7199 seconds give 1
        // hour, and anything under an hour gives 0.
        line.quantity = timed.seconds / 3600;
        line.seconds = timed.seconds;
        lines.append(line);
    }
    return lines;
}

}  // namespace projects
