#pragma once
// The Projects tab of the main window: projects, their jobs and the job timers, and a
// project's conversion into a new invoice. Its lists show customers, so it follows every
// change of them, and every saved invoice, which may be a project's. The timer writes to the
// database at once and leaves the document tabs' unsaved-changes flags alone.
#include "app/ChangedRows.h"
#include "app/KeptList.h"
#include "app/DocumentTabViews.h"
#include "projects/ProjectRows.h"
#include <QObject>
#include <initializer_list>
#include <optional>

namespace db {
class Connection;
}
namespace platform {
class ControlWindow;
}

namespace projects {

struct Job;
struct TimedJob;

class ProjectsTab : public QObject {
    Q_OBJECT
public:
    explicit ProjectsTab(platform::ControlWindow& window);

    // The projects `written` read again; all of them, once the list shows, for none named.
    void projectListRefresh(const app::ChangedRows& written = {});
    // Starts reading the list apart, for when it first shows.
    void readListAhead();
    void ttCustomerRefresh();
    // False when no project was loaded: none selected, none stored under its number, or no
    // connection (reported).
    bool listProjectDetails();
    void refreshProjectDetails();
    void listJobDetails();
    void calculateProjectTotals();
    void newProject();
    void newProjectNumber();
    void projectBillingRate();
    void setProjectStartTimes();
    void clearProjectFields();
    void determineProjectService();
    // Ends the period of the job in the editor; false when nothing was stopped (reported).
    bool ttPauseJob();

    // Earlier conversion, kept beside the one the button runs: a new invoice, then one line
    // per listed job in whole hours at the company's rate; and the button's state from the
    // jobs' timers.
    void ttInvoice();
    void ttInvoiceJobs();
    void confirmProjectInvoiceConversion();

    void projectList_DoubleClick();
    void projectCustomer_Change();
    void timeNewJob_Action();
    void convertToInvoiceButton_Action();
    void ttCode_LostFocus();
    void ttRate_TextChange();
    void ttJobList_Open();
    void ttJobList_DoubleClick();
    void ttStartButton_Action();
    void ttPauseButton_Action();
    void ttClearFields_Action();

private:
    enum class Load { FromList, AfterStart };
    // Reads the project and its jobs first and fills the editor only when the project is there.
    bool loadProject(long long projectId, Load load);
    // The new invoice the project in the editor becomes; nothing when it is refused (told).
    std::optional<app::InvoiceConversion> projectToInvoice();
    QVector<app::InvoiceLine> projectJobsToInvoiceJobs(db::Connection& connection, long long projectId,
                                                       long long customerId, const QVector<Job>& jobs);
    QVector<TimedJob> projectJobsToInvoiceJobsTotals(db::Connection& connection, const QVector<Job>& jobs);
    void invoiceTabFocus();

    app::CustomerPair customerPair() const;
    QString text(const char* field) const;
    void setText(const char* field, const QString& text) const;
    void emptyFields(std::initializer_list<const char*> fields) const;
    void selectStatus(const QString& status) const;
    long long shownProjectId() const;
    void showList(const QVector<ListedProject>& projects);
    // Puts each project read in its place, the projects `written` gone first.
    void placeProjects(const QList<long long>& written, const QVector<ListedProject>& read);

    platform::ControlWindow& window_;
    app::KeptList<QVector<ListedProject>> list_;
    bool projectLoaded_ = false;  // the editor shows a stored project, not a new one
};

}  // namespace projects
