/*
 * Connects the page's events to their handlers and carries data between the database and the
 * controls, which are found by name. The controls hold the editor's state: loading a project fills
 * them, and later steps read the project number, customer and status back from them.
 * projectLoaded_ goes with the number field and tells a stored project from a proposed one. The
 * project list is either shown whole or patched row by row after a change elsewhere. Loading comes
 * before the totals, because it leaves the time and amount cells blank.
 */
#include "ProjectsTab.h"
#include "ElapsedTime.h"
#include "ProjectEditorStates.h"
#include "ProjectRows.h"
#include "app/AppState.h"
#include "app/ConnectOrReport.h"
#include "app/Validators.h"
#include "app/documents/CatalogueLookup.h"
#include "platform/Conversions.h"
#include "platform/ErrorGuard.h"
#include "platform/controls/ControlWindow.h"
#include "platform/controls/ListColumn.h"
#include "platform/controls/ListRows.h"

namespace projects {

using app::universalMethods::markFieldValidity;
using app::universalMethods::validateAmount;

// The first function given to list_ finds the list control, the second reads using nothing but its
// connection, and the third alone puts the result on screen. The signals of the application state
// are followed with this object as receiver.
ProjectsTab::ProjectsTab(platform::ControlWindow& window)
    : window_(window),
      list_(
          this, [&window] { return window.list("projectList"); },
          [](db::Connection& connection) { return listedProjects(connection); },
          [this](QVector<ListedProject> projects) { showList(projects); }) {
    window.on("projectList_DoubleClick", [this] { projectList_DoubleClick(); });
    window.on("projectList_CellBackgroundPaint", platform::tintEvenRows);
    window.on("projectCustomer_Change", [this] { projectCustomer_Change(); });
    window.on("timeNewJob_Action", [this] { timeNewJob_Action(); });
    window.on("convertToInvoiceButton_Action", [this] { convertToInvoiceButton_Action(); });
    window.on("ttCode_LostFocus", [this] { ttCode_LostFocus(); });
    window.on("ttRate_TextChange", [this] { ttRate_TextChange(); });
    window.on("ttJobList_Open", [this] { ttJobList_Open(); });
    window.on("ttJobList_DoubleClick", [this] { ttJobList_DoubleClick(); });
    window.on("ttJobList_CellBackgroundPaint", platform::tintEvenRows);
    window.on("ttStartButton_Action", [this] { ttStartButton_Action(); });
    window.on("ttPauseButton_Action", [this] { ttPauseButton_Action(); });
    window.on("ttClearFields_Action", [this] { ttClearFields_Action(); });
    app::AppState& state = app::state();
    // A customer's projects show the customer's name.
    state.followCustomers(this, [this](const app::ChangedRows& written) {
        // With no particular customers named there are no keys to read, so this test has to come
        // before `keys` is dereferenced below.
        if (written.any()) {
            projectListRefresh();
            return;
        }
        // The keys are customer numbers, so their projects are looked up first. A project whose
        // customer was deleted is still found by its customerID but no longer comes back from
        // listedProjects, and so its row disappears.
        list_.refresh([this, customers = *written.keys](db::Connection& connection) {
            const QList<long long> projects = projectsOfCustomers(connection, customers);
            placeProjects(projects, listedProjects(connection, projects));
        });
    });
    state.follow(&app::AppState::customersChanged, this, [this] { ttCustomerRefresh(); });
    // Saving an invoice made from a project marks the project "Invoiced".
    connect(&state, &app::AppState::documentSaved, this, [this](app::Document document, const app::SavedDocument& saved) {
        if (document == app::Document::Invoice) platform::guarded([this, &saved] { projectListRefresh(saved.projects); });
    });
}

// The two popups run in parallel: the same index gives a customer's name in one and the number in
// the other.
app::CustomerPair ProjectsTab::customerPair() const {
    return {window_.popup("projectCustomer"), window_.popup("projectCustomerID")};
}

QString ProjectsTab::text(const char* field) const { return window_.edit(field)->text(); }

void ProjectsTab::setText(const char* field, const QString& text) const { window_.edit(field)->setText(text); }

void ProjectsTab::emptyFields(std::initializer_list<const char*> fields) const {
    for (const char* field : fields) setText(field, QString());
}

void ProjectsTab::selectStatus(const QString& status) const {
    window_.popup("projectStatus")->selectText(status);
}

long long ProjectsTab::shownProjectId() const { return static_cast<long long>(platform::CDbl(text("ttProjectID"))); }

void ProjectsTab::projectListRefresh(const app::ChangedRows& written) {
    if (written.any()) {
        list_.refresh({});
        return;
    }
    // The keys are copied into the function, so it does not depend on `written` outliving this
    // call.
    list_.refresh([this, keys = *written.keys](db::Connection& connection) {
        placeProjects(keys, listedProjects(connection, keys));
    });
}

namespace {

// The cells follow the headings of projectList: number, client, status, date. A project without a
// date gets an empty value rather than an invalid date.
QVariantList projectRow(const ListedProject& project) {
    return {project.id, project.companyName, project.status,
            project.projectDate.isValid() ? QVariant(project.projectDate) : QVariant()};
}

}  // namespace

void ProjectsTab::readListAhead() { list_.readAhead(); }

void ProjectsTab::showList(const QVector<ListedProject>& projects) {
    platform::Listbox* list = window_.list("projectList");
    // The rows carry the date as a date value, so column 3 needs this format to show it as a short
    // date.
    list->setColumnFormat(3, platform::shortDateCell);
    QList<QVariantList> rows;
    rows.reserve(projects.size());
    for (const ListedProject& project : projects) rows.append(projectRow(project));
    list->addValueRows(std::move(rows));
}

// Patches the list in two steps: the rows of `written` go, then those of `read` come in by number.
// With rows 3, 5, 8, `written` 5, 6 and `read` 6 alone, row 5 goes, leaving 3, 8, and 6 goes in
// between them. A project that is no longer listed is thus removed by being in `written` and
// missing from `read`.
void ProjectsTab::placeProjects(const QList<long long>& written, const QVector<ListedProject>& read) {
    std::vector<platform::ListColumn> columns(4);
    for (qsizetype project = 0; project < read.size(); ++project) {
        const QVariantList row = projectRow(read[project]);
        // The new cells are stored by column, with the index in `read` as their row, which is the
        // index handed to rows.insert below.
        for (std::size_t column = 0; column < columns.size(); ++column) columns[column].insert(project, {row[qsizetype(column)]});
    }
    window_.list("projectList")->refreshRows([&](platform::RowsRefresh& rows) {
        // Runs from the last row up, so that a removal does not shift the rows still to be looked
        // at.
        for (int row = rows.count() - 1; row >= 0; --row)
            if (written.contains(rows.value(row, 0).toLongLong())) rows.remove(row);
        for (qsizetype project = 0; project < read.size(); ++project) {
            const long long id = read[project].id;
            // The place is found among rows in ascending number order, the order in which
            // listedProjects delivers the full list. The search runs anew for each project and so
            // takes account of those just inserted.
            rows.insert(rows.placeFor([&](int row) { return rows.value(row, 0).toLongLong() < id; }), columns, project);
        }
    });
}

void ProjectsTab::ttCustomerRefresh() {
    const app::CustomerPair pair = customerPair();
    if (pair.refill()) pair.names->setListIndex(0);
}

// The project and its jobs are both read before the first control is touched, so a failed
// connection or a missing project leaves the editor as it was.
bool ProjectsTab::loadProject(long long projectId, Load load) {
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return false;
    const std::optional<StoredProject> project = projectById(*connection, projectId);
    if (!project) return false;
    const QVector<Job> jobs = projectJobs(*connection, projectId);
    connection.reset();

    setText("ttProjectID", platform::Str(project->id));
    projectLoaded_ = true;
    customerPair().selectById(platform::Str(project->customerId));
    selectStatus(project->status);
    QList<QStringList> rows;
    rows.reserve(jobs.size());
    // Jobs have no status of their own, so each row shows the project's. The last two cells stay
    // blank until calculateProjectTotals fills them from the number in cell 0 and the rate in cell
    // 4.
    for (const Job& job : jobs)
        rows.append({platform::Str(job.id), job.serviceId, job.description, project->status,
                     platform::Str(job.billingRate), QString(), QString()});
    platform::Listbox* list = window_.list("ttJobList");
    list->deleteAllRows();
    list->addRows(rows);

    // After a start the editor state does not depend on the status. From the list, "Open" unlocks
    // the editor and any other status locks it.
    if (load == Load::AfterStart)
        showProjectEditorState(window_, ProjectEditorState::AfterStart);
    else
        showProjectEditorState(window_, window_.popup("projectStatus")->text() == "Open"
                                            ? ProjectEditorState::Unlocked
                                            : ProjectEditorState::Locked);
    return true;
}

// The index is negative without a selection, and the && then keeps the cell from being read.
bool ProjectsTab::listProjectDetails() {
    const platform::Listbox* list = window_.list("projectList");
    const int row = list->listIndex();
    return row >= 0 && loadProject(static_cast<long long>(platform::CDbl(list->cell(row, 0))), Load::FromList);
}

// Relies on ttProjectID already holding a stored number. When the load fails, the editor simply
// keeps what it shows.
void ProjectsTab::refreshProjectDetails() { loadProject(shownProjectId(), Load::AfterStart); }

void ProjectsTab::newProjectNumber() {
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    setText("ttProjectID", platform::Str(nextProjectNumber(*connection)));
    // Cleared along with the new number, so that Start does not pass the proposal on as a stored
    // project.
    projectLoaded_ = false;
}

void ProjectsTab::newProject() {
    selectStatus(QStringLiteral("Open"));
    showProjectEditorState(window_, ProjectEditorState::Unlocked);
    window_.list("ttJobList")->deleteAllRows();
}

void ProjectsTab::projectBillingRate() {
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    setText("ttRate", platform::Str(companyBillingRate(*connection)));
}

// These fields only show the time at which they were filled. The start that is stored is read from
// the clock when Start is pressed.
void ProjectsTab::setProjectStartTimes() {
    const QDateTime now = momentOf(platform::ClockSeconds());
    setText("ttStartTime", platform::ShortTime(now.time()));
    setText("ttStartDate", platform::ShortDate(now.date()));
}

void ProjectsTab::clearProjectFields() {
    customerPair().selectById(QStringLiteral("0"));
    selectStatus(QStringLiteral("Open"));
    emptyFields({"ttCode", "ttDescription", "ttEndDate", "ttEndTime", "ttStartDate", "ttStartTime", "ttRate"});
    window_.list("ttJobList")->deleteAllRows();
    // The number and projectLoaded_ are reset together; a flag left set would claim a stored
    // project for an empty number.
    setText("ttProjectID", QString());
    projectLoaded_ = false;
    showProjectEditorState(window_, ProjectEditorState::Cleared);
}

void ProjectsTab::determineProjectService() {
    // Upper case, as Start stores the code, so the lookup and the stored job use the same
    // spelling.
    const QString code = text("ttCode").toUpper();
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    const std::optional<app::documents::CatalogueOffer> service =
        app::documents::catalogueOffer(*connection, app::documents::CodeKind::Service, code);
    connection.reset();
    // A code the catalogue does not know leaves the typed description, comments and rate alone; a
    // known one overwrites all three.
    if (!service) return;
    setText("ttDescription", service->name);
    setText("ttComments", service->description);
    setText("ttRate", platform::Str(service->price));
}

void ProjectsTab::projectList_DoubleClick() {
    // A double-click that loads no project (no row selected, or its row gone) changes nothing.
    if (!listProjectDetails()) return;
    // Fills the rate for the next job with the company's default. The totals below use the rate in
    // each job's row instead.
    projectBillingRate();
    setProjectStartTimes();
    calculateProjectTotals();
    // An invoiced project was billed once: it is not offered for conversion again.
    platform::PushButton* convert = window_.button("convertToInvoiceButton");
    convert->setEnabled(window_.popup("projectStatus")->text() != "Invoiced");
    convert->setVisible(true);
}

// Keeps the hidden popup of customer numbers on the same index as the visible names; the customer
// number stored by Start comes from this pair.
void ProjectsTab::projectCustomer_Change() {
    window_.popup("projectCustomerID")->setListIndex(window_.popup("projectCustomer")->listIndex());
}

// The number comes first and marks the project as not stored; the rest then prepares an empty,
// open editor with the default rate and the present time.
void ProjectsTab::timeNewJob_Action() {
    newProjectNumber();
    newProject();
    projectBillingRate();
    setProjectStartTimes();
}

void ProjectsTab::ttCode_LostFocus() { determineProjectService(); }
// Only marks the field while typing. Start parses the rate itself and refuses one it cannot read.
void ProjectsTab::ttRate_TextChange() { markFieldValidity(window_.edit("ttRate"), validateAmount); }

void ProjectsTab::ttJobList_Open() {
    auto* list = window_.list("ttJobList");
    list->setColumnAlignment(0, 1);
    list->setColumnAlignment(1, 1);
    for (int column = 2; column <= 5; ++column) list->setColumnAlignment(column, 2);
    list->setColumnAlignment(6, 3);
}

void ProjectsTab::ttJobList_DoubleClick() { listJobDetails(); }
void ProjectsTab::ttClearFields_Action() { clearProjectFields(); }

}  // namespace projects
