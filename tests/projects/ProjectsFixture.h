#pragma once
// A company made by the first-run code with three customers, a service and a default rate,
// a clock the test sets, its main window open on the Projects page, and what a person does
// there.
#include "Company.h"
#include "Gestures.h"
#include "TestEnvironment.h"
#include "mainwindow/MainWindow.h"
#include <QDateTime>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace projects_testing {

using testing_support::execute;
using testing_support::query;
using testing_support::scalar;

inline constexpr const char* kSelectCustomer = "Please select a Customer to associate with this Project.";
inline constexpr const char* kNoOpenTimers = "You have no open timers.";
inline constexpr const char* kOpenTimers =
    "You have open timers running. Please close out these jobs before proceeding.";
inline constexpr const char* kNoJobs = "This Project has no jobs to convert to an Invoice.";

// 5 March 2024, 9:00 in local time, as the clock reads it.
double morning();

class ProjectsTest : public ::testing::Test {
protected:
    // Customers Beta (2: tax 0.07, "Net 30"), Alpha (5: 0.06, "Net 10") and the inactive Gone
    // (7: 0.05); service DESIGN ("Design", "Layout work", 45.5); a default rate of 60. The
    // first project is number 1001.
    void SetUp() override;
    void TearDown() override;

    // The clock reads `seconds` from now on.
    void clockAt(double seconds) { now = seconds; }
    void clockLater(double seconds) { now += seconds; }

    void showPage(int page);
    void type(const char* field, const QString& text) { testing_support::type(window, field, text); }
    // Types into the service code field and leaves it, as Tab does.
    void typeCode(const QString& code);
    void click(const char* control) { testing_support::click(window, control); }
    void chooseCustomer(const QString& company);
    void doubleClickProject(int row) { testing_support::doubleClickRow(window->list("projectList"), row); }
    void doubleClickJob(int row) { testing_support::doubleClickRow(window->list("ttJobList"), row); }
    // "New Project", a customer, a service code, "Start".
    void startNewProject(const QString& company, const QString& code);
    // Double-clicks the job and presses "Stop".
    void stopJob(int row);

    // A project with jobs, straight into the database: each job {code, rate, seconds} started
    // at morning() and ended `seconds` later, or runs still without them.
    struct StoredJob {
        QString code;
        double rate;
        std::optional<double> seconds;
    };
    static void storeProject(long long id, long long customerId, const QString& status, const QList<StoredJob>& jobs);

    QString text(const char* control) const;
    QStringList projectRow(int row) const;
    QStringList jobRow(int row) const;
    int jobCount() const { return window->list("ttJobList")->listCount(); }
    bool enabled(const char* control) const { return window->control(control)->isEnabled(); }
    int page() const;

    static QStringList& shown() { return testing_support::recorder().shown; }

    mainwindow::MainWindow* window = nullptr;
    double now = morning();
};

// The short time and date the editor shows for a moment of the clock.
QString shortTime(double seconds);
QString shortDate(double seconds);

}  // namespace projects_testing
