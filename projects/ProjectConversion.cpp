// A project becomes a new invoice on the Invoice tab: one line per job, its tracked hours
// rounded to hundredths at the job's rate, taxed at the rate of the project's customer. The
// project becomes "Invoiced" when that invoice is saved, in the save's own transaction. Lines an
// invoice may not take (a line or the total past its limit) are refused by the Invoice tab, which
// says which, and the project stays in the editor as it was.
#include "ElapsedTime.h"
#include "ProjectInvoice.h"
#include "ProjectsTab.h"
#include "TimerRows.h"
#include "app/AppState.h"
#include "app/ConnectOrReport.h"
#include "app/CustomerTerms.h"
#include "app/TabPanel.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"
#include "platform/controls/ControlWindow.h"
#include <algorithm>

namespace projects {

namespace {

constexpr const char* kOpenTimers = "You have open timers running. Please close out these jobs before proceeding.";
constexpr const char* kNoJobs = "This Project has no jobs to convert to an Invoice.";
constexpr const char* kAlreadyInvoiced = "This Project has already been converted to an Invoice.";

// Whether the invoice on the Invoice tab was made from the project already.
bool onInvoice(const app::InvoiceTabView& invoiceTab, long long projectId) {
    const QVector<app::InvoiceLine> lines = invoiceTab.lines();
    return std::any_of(lines.cbegin(), lines.cend(),
                       [projectId](const app::InvoiceLine& line) { return line.projectId == projectId; });
}

bool anyRunning(db::Connection& connection, const QVector<Job>& jobs) {
    for (const Job& job : jobs)
        if (firstPeriod(connection, job.id).value_or(Period{}).running()) return true;
    return false;
}

}  // namespace

void ProjectsTab::convertToInvoiceButton_Action() {
    app::InvoiceTabView* invoiceTab = app::state().invoiceTab();
    if (!invoiceTab) return;
    const std::optional<app::InvoiceConversion> conversion = projectToInvoice();
    if (!conversion) return;
    if (onInvoice(*invoiceTab, conversion->fromProject)) {
        platform::Beep();
        return;
    }
    if (!invoiceTab->fillNewInvoice(*conversion)) return;
    clearProjectFields();
    projectListRefresh(app::ChangedRows::of({conversion->fromProject}));
    invoiceTabFocus();
}

std::optional<app::InvoiceConversion> ProjectsTab::projectToInvoice() {
    auto connection = app::connectOrReport(app::kConnectProblem);
    if (!connection) return std::nullopt;
    const std::optional<StoredProject> project = projectById(*connection, shownProjectId());
    const QVector<Job> jobs = project ? projectJobs(*connection, project->id) : QVector<Job>();
    // Nothing to bill, or billed already: an invoice is made from a project once.
    if (jobs.isEmpty()) {
        platform::MsgBox(kNoJobs);
        return std::nullopt;
    }
    if (project->status == "Invoiced") {
        platform::MsgBox(kAlreadyInvoiced);
        return std::nullopt;
    }
    if (anyRunning(*connection, jobs)) {
        platform::MsgBox(kOpenTimers);
        return std::nullopt;
    }
    return app::InvoiceConversion{
        .customerId = project->customerId,
        .lines = projectJobsToInvoiceJobs(*connection, project->id, project->customerId, jobs),
        .fromProject = project->id,
    };
}

QVector<app::InvoiceLine> ProjectsTab::projectJobsToInvoiceJobs(db::Connection& connection, long long projectId,
                                                                long long customerId, const QVector<Job>& jobs) {
    return projectInvoiceLines(projectId, projectJobsToInvoiceJobsTotals(connection, jobs),
                               app::customerTerms(connection, QString::number(customerId)).taxRate);
}

QVector<TimedJob> ProjectsTab::projectJobsToInvoiceJobsTotals(db::Connection& connection, const QVector<Job>& jobs) {
    QVector<TimedJob> timed;
    timed.reserve(jobs.size());
    for (const Job& job : jobs) {
        const PeriodSums sums = periodSums(connection, job.id);
        timed.append({job, elapsedSeconds(sums.startTime, sums.endTime)});
    }
    return timed;
}

void ProjectsTab::invoiceTabFocus() { window_.tabPanel(app::kTabPanelName)->setValue(app::InvoicePage); }

void ProjectsTab::ttInvoice() {
    if (app::InvoiceTabView* invoiceTab = app::state().invoiceTab()) invoiceTab->newInvoice();
}

void ProjectsTab::ttInvoiceJobs() {
    app::InvoiceTabView* invoiceTab = app::state().invoiceTab();
    if (!invoiceTab) return;
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    const double defaultRate = companyBillingRate(*connection);
    const platform::Listbox* list = window_.list("ttJobList");
    QVector<TimedJob> timed;
    for (int row = 0; row < list->listCount(); ++row) {
        const Job job{static_cast<long long>(platform::CDbl(list->cell(row, 0))), list->cell(row, 1),
                      list->cell(row, 2), QString(), platform::CDbl(list->cell(row, 4))};
        const Period period = firstPeriod(*connection, job.id).value_or(Period{});
        timed.append({job, elapsedSeconds(period.startTime, period.endTime)});
    }
    connection.reset();
    invoiceTab->appendLines(wholeHourInvoiceLines(timed, defaultRate));
}

void ProjectsTab::confirmProjectInvoiceConversion() {
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    const platform::Listbox* list = window_.list("ttJobList");
    bool timed = false;
    bool running = false;
    for (int row = 0; row < list->listCount(); ++row) {
        const std::optional<Period> period =
            firstPeriod(*connection, static_cast<long long>(platform::CDbl(list->cell(row, 0))));
        timed = timed || period.has_value();
        running = running || (period && period->running());
    }
    // Jobs without a period say nothing; one running timer is enough to refuse.
    if (timed) window_.button("convertToInvoiceButton")->setEnabled(!running);
}

}  // namespace projects
