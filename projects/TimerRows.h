#pragma once
// The timers' rows: a Start stores a job of a project with one running period, a Stop gives
// that period its end. Moments are seconds since the epoch; a period without an end (it reads
// 0) is running. The dates stored beside the moments are the days of the same moments.
#include "platform/Decimal.h"
#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace projects {

struct Period {
    double startTime = 0;
    double endTime = 0;
    bool running() const { return endTime < 1.0; }
};

// The job's first period in key order; nothing when it has none.
std::optional<Period> firstPeriod(db::Connection& connection, long long jobId);
// The sums of the start and of the end moments of all the job's periods (0 without periods),
// each moment as the decimal stored, added exactly.
struct PeriodSums {
    platform::Decimal startTime;
    platform::Decimal endTime;
};
PeriodSums periodSums(db::Connection& connection, long long jobId);

// What a Start stores besides the moment.
struct NewJob {
    long long shownProjectId = 0;     // the project in the editor, stored or not yet
    bool shownProjectLoaded = false;  // the editor loaded it as stored
    long long customerId = 0;         // for a project not stored yet
    QString status;                   // likewise
    QString serviceId;
    QString description;
    QString comments;
    double billingRate = 0;
};

struct StartedJob {
    long long projectId = 0;
    long long jobId = 0;
};

// In one transaction: the project when the editor did not load it or its number is above
// MAX(projectID) (then keyed MAX + 1, which the job takes too, whatever number was shown: another
// copy of the program may have taken it), the job, and its period running from `moment`.
// Nothing when a write failed; then nothing is stored.
std::optional<StartedJob> startJob(db::Connection& connection, const NewJob& job, double moment);

enum class StopResult { Stopped, NotRunning, Failed };
// Ends the job's first period at `moment` when that period is still running.
StopResult stopJob(db::Connection& connection, long long jobId, double moment);

}  // namespace projects
