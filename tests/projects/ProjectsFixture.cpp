/*
 * Sets up a fresh company and the Projects page for a test, then drives the window as a person
 * would and reads back what it displays. The helpers share the window pointer and the test's clock
 * value, both ready once SetUp has run. Gestures go through named controls, while storeProject
 * writes rows directly to the database, so a page already open has to be refreshed before it lists
 * them.
 */
#include "ProjectsFixture.h"
#include "Waits.h"
#include "app/TabPanel.h"
#include "mainwindow/ApplicationWiring.h"
#include "platform/Conversions.h"
#include <QTest>

namespace projects_testing {

// The epoch value depends on the machine's time zone, so tests compare with morning() plus an
// offset instead of a literal number.
double morning() { return static_cast<double>(QDateTime(QDate(2024, 3, 5), QTime(9, 0)).toSecsSinceEpoch()); }

QString shortTime(double seconds) {
    return platform::ShortTime(QDateTime::fromSecsSinceEpoch(static_cast<qint64>(seconds)).time());
}

QString shortDate(double seconds) {
    return platform::ShortDate(QDateTime::fromSecsSinceEpoch(static_cast<qint64>(seconds)).date());
}

void ProjectsTest::SetUp() {
    // The lambda reads the member at each call, so clockAt and clockLater take effect at once. It
    // holds this fixture's pointer, which is why TearDown has to replace it before the fixture is
    // destroyed.
    platform::SetClockForTesting([this] { return now; });
    mainwindow::wireApplication();
    testing_support::createCompany();
    execute("insert into tblCustomers(customerID, companyName, active, primaryTax, customerTerms) values"
            " (2, 'Beta', 'Yes', 0.07, 'Net 30'), (5, 'Alpha', 'Yes', 0.06, 'Net 10'),"
            " (7, 'Gone', 'No', 0.05, 'Net 5')");
    execute("insert into tblServices(serviceID, serviceName, serviceDescription, unitPrice, active)"
            " values ('DESIGN', 'Design', 'Layout work', 45.5, 'Yes')");
    execute("update tblCompanyData set billingRate = 60");
    window = mainwindow::MainWindow::instance();
    platform::showInFront(window);
    // Tests check which widget has the focus, and that needs an active window. A failure here is
    // fatal, so the test body is skipped.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, testing_support::kEventWaitMs));
    showPage(app::ProjectsPage);
    // Drops messages recorded during start-up, so a test can compare the whole list with its own.
    shown().clear();
}

void ProjectsTest::TearDown() { platform::SetClockForTesting({}); }

void ProjectsTest::showPage(int page) { window->tabPanel(app::kTabPanelName)->setValue(page); }

void ProjectsTest::typeCode(const QString& code) {
    QWidget* field = window->control("ttCode");
    // The field needs the focus first, or the Tab below would not count as leaving it.
    field->setFocus();
    type("ttCode", code);
    testing_support::press(field, Qt::Key_Tab);
}

void ProjectsTest::chooseCustomer(const QString& company) {
    testing_support::choose(window->popup("projectCustomer"), company);
}

void ProjectsTest::startNewProject(const QString& company, const QString& code) {
    click("timeNewJob");
    chooseCustomer(company);
    typeCode(code);
    click("ttStartButton");
}

void ProjectsTest::stopJob(int row) {
    doubleClickJob(row);
    click("ttPauseButton");
}

void ProjectsTest::storeProject(long long id, long long customerId, const QString& status,
                                const QList<StoredJob>& jobs) {
    execute("insert into tblProjects(projectID, customerID, status, projectDate, active)"
            " values (?, ?, ?, '2024-03-05 00:00:00', 'Yes')",
            {id, customerId, status});
    for (const StoredJob& job : jobs) {
        // COALESCE turns the NULL maximum of an empty table into 0, so the first job gets number
        // 1.
        const long long jobId = scalar("select COALESCE(MAX(jobID), 0) + 1 from tblProjectJobs").toLongLong();
        execute("insert into tblProjectJobs(jobID, projectID, serviceID, description, comments, billingRate)"
                " values (?, ?, ?, ?, ?, ?)",
                {jobId, id, job.code, job.code + " work", job.code + " notes", job.rate});
        // Tests whether a value is present, not whether it is zero: 5400 ends the period at 10:30,
        // 0 ends it at its start, and no value stores NULL, a running timer.
        const QVariant end = job.seconds ? QVariant(morning() + *job.seconds) : QVariant();
        execute("insert into tblProjectPeriods(periodID, jobID, startTime, endTime) values"
                " ((select COALESCE(MAX(periodID), 0) + 1 from tblProjectPeriods), ?, ?, ?)",
                {jobId, morning(), end});
    }
}

QString ProjectsTest::text(const char* control) const {
    QWidget* widget = window->control(control);
    if (auto* field = qobject_cast<platform::EditField*>(widget)) return field->text();
    if (auto* popup = qobject_cast<platform::PopupMenu*>(widget)) return popup->text();
    // Reached when both casts give null, so the name is then looked up among the labels.
    return window->label(control)->text();
}

QStringList ProjectsTest::projectRow(int row) const {
    return testing_support::listRow(window->list("projectList"), row);
}

QStringList ProjectsTest::jobRow(int row) const { return testing_support::listRow(window->list("ttJobList"), row); }

int ProjectsTest::page() const { return window->tabPanel(app::kTabPanelName)->value(); }

}  // namespace projects_testing
