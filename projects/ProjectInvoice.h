#pragma once
// The invoice lines a project's jobs become: one line per job, in job order.
#include "ProjectRows.h"
#include "app/documents/DocumentLine.h"

namespace projects {

struct TimedJob {
    Job job;
    int seconds = 0;  // the job's tracked time (see elapsedSeconds)
};

// The job's service, description and comments; its rate as the price; its hours rounded to
// hundredths as the quantity; the customer's `taxRate`; the project and the seconds it came from.
QVector<app::documents::DocumentLine> projectInvoiceLines(long long projectId, const QVector<TimedJob>& jobs,
                                                          double taxRate);

// The earlier form: whole hours (the rest of an hour dropped) at the company's `defaultRate`,
// with the job's service and description; no tax, no project.
QVector<app::documents::DocumentLine> wholeHourInvoiceLines(const QVector<TimedJob>& jobs, double defaultRate);

}  // namespace projects
