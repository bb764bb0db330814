/*
 * Stores and ends timed work on jobs through SQL selects and record inserts. Starting takes its
 * keys and inserts up to three rows, project, job and period, inside one transaction, so each step
 * can rely on the row written before it. Stopping and reading both go through the same ordered
 * select and look at its first row only, whereas the sums run over all periods of a job.
 */
#include "TimerRows.h"
#include "ElapsedTime.h"
#include "db/Database.h"
#include <QDateTime>

namespace projects {
namespace {

// The day of a moment, as dates are stored: at midnight.
QDateTime dayOf(double moment) { return QDateTime(momentOf(moment).date(), QTime(0, 0)); }

// The order by key makes the first row the lowest periodID, so firstPeriod and stopJob mean the
// same period.
db::RecordSet periodsOf(db::Connection& connection, long long jobId) {
    return connection.select("select * from tblProjectPeriods WHERE jobID = ? ORDER BY periodID", {jobId});
}

bool storeProject(db::Connection& connection, long long projectId, const NewJob& job, double moment) {
    db::Record project;
    project.integerColumn("projectID", projectId);
    project.integerColumn("customerID", job.customerId);
    project.column("status", job.status);
    project.dateColumn("projectDate", dayOf(moment));
    project.column("active", QStringLiteral("Yes"));
    return connection.insertRecord("tblProjects", project);
}

bool storeJob(db::Connection& connection, long long jobId, long long projectId, const NewJob& job) {
    db::Record row;
    row.integerColumn("jobID", jobId);
    row.integerColumn("projectID", projectId);
    row.column("serviceID", job.serviceId);
    row.column("description", job.description);
    row.column("comments", job.comments);
    row.doubleColumn("billingRate", job.billingRate);
    return connection.insertRecord("tblProjectJobs", row);
}

// Writes no endTime, which is what marks the period as running.
bool storePeriod(db::Connection& connection, long long jobId, double moment) {
    db::Record period;
    period.integerColumn("periodID", connection.nextKey("tblProjectPeriods", "periodID"));
    period.integerColumn("jobID", jobId);
    period.dateColumn("startDate", dayOf(moment));
    period.doubleColumn("startTime", moment);
    return connection.insertRecord("tblProjectPeriods", period);
}

}  // namespace

std::optional<Period> firstPeriod(db::Connection& connection, long long jobId) {
    const db::RecordSet row = periodsOf(connection, jobId);
    if (row.eof()) return std::nullopt;
    return Period{row.field("startTime").doubleValue(), row.field("endTime").doubleValue()};
}

// An aggregate without GROUP BY gives one row even when no period matches, so there is no eof
// check.
PeriodSums periodSums(db::Connection& connection, long long jobId) {
    const db::RecordSet sums = connection.select("select exactSum(startTime) AS startSum, exactSum(endTime) AS endSum "
                                                 "FROM tblProjectPeriods WHERE jobID = ?",
                                                 {jobId});
    return {sums.field("startSum").decimalValue(), sums.field("endSum").decimalValue()};
}

std::optional<StartedJob> startJob(db::Connection& connection, const NewJob& job, double moment) {
    StartedJob started;
    const bool stored = db::inTransaction(connection, [&] {
        const long long nextProject = connection.nextKey("tblProjects", "projectID");
        started.projectId = job.shownProjectId;
        // With 41 as the highest stored key, nextProject is 42: a loaded project 40 takes the job
        // as it is, while an unloaded 40 or a loaded 45 leads to a new project 42.
        if (!job.shownProjectLoaded || job.shownProjectId >= nextProject) {
            started.projectId = nextProject;
            if (!storeProject(connection, started.projectId, job, moment)) return false;
        }
        started.jobId = connection.nextKey("tblProjectJobs", "jobID");
        return storeJob(connection, started.jobId, started.projectId, job) &&
               storePeriod(connection, started.jobId, moment);
    });
    return stored ? std::optional(started) : std::nullopt;
}

StopResult stopJob(db::Connection& connection, long long jobId, double moment) {
    bool running = false;
    const bool stored = db::inTransaction(connection, [&] {
        db::RecordSet period = periodsOf(connection, jobId);
        // Same threshold as Period::running. The flag is set outside the lambda's result because
        // "nothing to stop" must still count as success.
        running = !period.eof() && period.field("endTime").doubleValue() < 1.0;
        if (!running) return true;
        period.edit();
        period.setField("endTime", moment);
        period.setField("endDate", dayOf(moment));
        return period.update();
    });
    // Tested first, since running is already true when the update fails.
    if (!stored) return StopResult::Failed;
    return running ? StopResult::Stopped : StopResult::NotRunning;
}

}  // namespace projects
