// The Projects tab's timer: Start stores a job with its running period, Stop ends it, and the
// job list shows each job's time and amount from its stored moments.
#include "ElapsedTime.h"
#include "ProjectRows.h"
#include "ProjectsTab.h"
#include "TimerRows.h"
#include "app/BooksBusy.h"
#include "app/ConnectOrReport.h"
#include "app/TypedNumber.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"
#include "platform/controls/ControlWindow.h"

namespace projects {

namespace {

constexpr const char* kSelectCustomer = "Please select a Customer to associate with this Project.";
constexpr const char* kNoOpenTimers = "You have no open timers.";

}  // namespace

// Refuses without a customer or a readable rate before anything is written. After that the job and
// its period are stored by startJob, and the editor is brought up to date from the database.
void ProjectsTab::ttStartButton_Action() {
    const QString customer = window_.popup("projectCustomer")->text();
    if (customer.isEmpty() || customer == "Select...") {
        platform::MsgBox(kSelectCustomer);
        return;
    }
    platform::EditField* rate = window_.edit("ttRate");
    const std::optional<platform::Decimal> billingRate =
        app::typedFigure(rate->text(), app::NumberForm::Decimal, QStringLiteral("billing rate"));
    if (!billingRate) {
        rate->setFocus();
        return;
    }

    // Taken before connecting, so the time spent opening the connection counts as part of the job.
    const double moment = platform::ClockSeconds();
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    // The shown number goes along with projectLoaded_, because the number of a new project is only
    // a proposal from newProjectNumber, while that of a loaded one names a stored row.
    const NewJob job{
        .shownProjectId = shownProjectId(),
        .shownProjectLoaded = projectLoaded_,
        .customerId = static_cast<long long>(platform::CDbl(customerPair().chosenId())),
        .status = window_.popup("projectStatus")->text(),
        .serviceId = text("ttCode").toUpper(),
        .description = text("ttDescription"),
        .comments = text("ttComments"),
        .billingRate = billingRate->nearestDouble(),
    };
    const std::optional<StartedJob> started = startJob(*connection, job, moment);
    if (!started) {
        app::reportFailedWrite(*connection);
        return;
    }
    // The refreshes below open connections of their own, so this one is given up first.
    connection.reset();

    // The stored number replaces the proposed one before refreshProjectDetails, which reads it
    // back from this field. With projectLoaded_ set, the next Start passes the project on as a
    // stored one.
    setText("ttProjectID", platform::Str(started->projectId));
    projectLoaded_ = true;
    window_.label("ttJobID")->setText(platform::Str(started->jobId));
    emptyFields({"ttCode", "ttDescription", "ttStartTime"});
    // The reload rebuilds the job rows with blank time and amount cells, so the totals have to be
    // worked out after it, not before.
    refreshProjectDetails();
    calculateProjectTotals();
    projectListRefresh(app::ChangedRows::of({started->projectId}));
}

// ttEndTime is filled when a job is opened from the job list, so an empty field means that there
// is no job to stop. The field is filled for an ended job too; whether the period still runs is
// settled by stopJob.
void ProjectsTab::ttPauseButton_Action() {
    if (text("ttEndTime").isEmpty()) {
        platform::MsgBox(kNoOpenTimers);
        return;
    }
    if (!ttPauseJob()) return;
    // The job rows are still in place after a stop, so only their time and amount cells need
    // working out again.
    calculateProjectTotals();
    setProjectStartTimes();
    // Stop is disabled now; the next job starts at its service code.
    window_.edit("ttCode")->setFocus();
}

bool ProjectsTab::ttPauseJob() {
    // The end is the moment of the press, taken before connecting, and not the time shown in
    // ttEndTime, which dates from when the job was opened.
    const double moment = platform::ClockSeconds();
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return false;
    const long long jobId = static_cast<long long>(platform::CDbl(window_.label("ttJobID")->text()));
    const StopResult result = stopJob(*connection, jobId, moment);
    if (result != StopResult::Stopped) {
        if (result == StopResult::NotRunning)
            platform::MsgBox(kNoOpenTimers);
        else
            app::reportFailedWrite(*connection);
        return false;
    }
    connection.reset();
    // An empty ttEndTime is what makes ttPauseButton_Action answer that no timer is open.
    emptyFields({"ttCode", "ttDescription", "ttStartTime", "ttEndTime", "ttEndDate"});
    window_.button("ttPauseButton")->setEnabled(false);
    window_.button("ttStartButton")->setEnabled(true);
    return true;
}

// Works from the rows on screen: the job number comes from column 0 and the rate from column 4,
// and the results go to columns 5 and 6. The job list must therefore be filled first. One
// connection serves all rows.
void ProjectsTab::calculateProjectTotals() {
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    platform::Listbox* list = window_.list("ttJobList");
    for (int row = 0; row < list->listCount(); ++row) {
        const long long jobId = static_cast<long long>(platform::CDbl(list->cell(row, 0)));
        const Period period = firstPeriod(*connection, jobId).value_or(Period{});
        const JobCells cells =
            jobCells(elapsedSeconds(period.startTime, period.endTime), platform::CDbl(list->cell(row, 4)));
        list->setCell(row, 5, cells.time);
        list->setCell(row, 6, cells.amount);
    }
}

void ProjectsTab::listJobDetails() {
    const platform::Listbox* list = window_.list("ttJobList");
    const int row = list->listIndex();
    if (row < 0) return;
    // The clock is read before the queries, so the end shown for a running job does not include
    // their duration.
    const QDateTime now = momentOf(platform::ClockSeconds());
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    const long long jobId = static_cast<long long>(platform::CDbl(list->cell(row, 0)));
    const std::optional<Job> job = jobById(*connection, jobId);
    const Period period = firstPeriod(*connection, jobId).value_or(Period{});
    connection.reset();
    // A job deleted since the list was filled leaves the editor as it was.
    if (!job) return;

    window_.label("ttJobID")->setText(platform::Str(jobId));
    setText("ttCode", job->serviceId);
    setText("ttDescription", job->description);
    setText("ttComments", job->comments);
    setText("ttStartTime", platform::ShortTime(momentOf(period.startTime).time()));
    setText("ttRate", platform::Str(job->billingRate));
    // A stored job is on show now, so Start is off; ttPauseJob turns it on again after a
    // successful stop.
    window_.button("ttStartButton")->setEnabled(false);
    // A running period has no end yet, so the present date and time stand in for it on screen.
    // Nothing is stored here.
    if (period.running()) {
        setText("ttEndDate", platform::ShortDate(now.date()));
        setText("ttEndTime", platform::ShortTime(now.time()));
        window_.button("ttPauseButton")->setEnabled(true);
    } else {
        setText("ttEndTime", platform::ShortTime(momentOf(period.endTime).time()));
        window_.button("ttPauseButton")->setEnabled(false);
    }
}

}  // namespace projects
