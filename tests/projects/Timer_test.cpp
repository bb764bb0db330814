// Start and Stop on the Projects tab: the project, job and period rows they store, with the
// moments of a fixed clock.
#include "FigureCases.h"
#include "ProjectsFixture.h"
#include "app/AppState.h"
#include "platform/ErrorGuard.h"
#include "projects/ProjectsTab.h"

namespace projects_testing {
namespace {

class Timer : public ProjectsTest {
protected:
    // Reads one period as job, start date, start time, end date, end time. Raw values keep a
    // missing end as a null QVariant, and since the end time comes last, period(id).last() tells
    // whether the timer still runs.
    static QVariantList period(long long id) {
        const db::RecordSet row =
            testing_support::records("select * from tblProjectPeriods where periodID = ?", {id});
        return {row.field("jobID").raw(), row.field("startDate").raw(), row.field("startTime").raw(),
                row.field("endDate").raw(), row.field("endTime").raw()};
    }
};

TEST_F(Timer, StartStoresTheProjectAJobAndItsRunningPeriod) {
    // Marks the invoice beforehand, so the checks at the end can show that starting timers neither
    // clears this mark nor sets the estimate's.
    app::state().setUnsavedChanges(app::Document::Invoice, true);
    startNewProject("Alpha", "design");

    // The filter on active leaves out the numbering's seed row, which the unfiltered count further
    // down includes.
    EXPECT_EQ(query("select projectID || ' ' || customerID || ' ' || status || ' ' || projectDate || ' ' || active"
                    " from tblProjects where active = 'Yes'"),
              QVariantList{"1001 5 Open 2024-03-05 00:00:00 Yes"});
    EXPECT_EQ(query("select jobID || ' ' || projectID || ' ' || serviceID || ' ' || description || ' ' || comments"
                    " || ' ' || billingRate from tblProjectJobs"),
              QVariantList{"1 1001 DESIGN Design Layout work 45.5"});
    // Dates are stored as midnight text and times as epoch seconds, so the two columns are
    // compared in different forms.
    EXPECT_EQ(period(1), (QVariantList{1, "2024-03-05 00:00:00", morning(), QVariant(), QVariant()}));
    EXPECT_EQ(jobRow(0), (QStringList{"1", "DESIGN", "Design", "Open", "45.5", "Timer", "Running"}));
    EXPECT_EQ(projectRow(0), (QStringList{"1001", "Alpha", "Open", shortDate(morning())}));
    // The entry fields are emptied for the next job, but the project number stays. That is why the
    // second Start below, without "New Project", adds job 2 to project 1001.
    EXPECT_EQ((QStringList{text("ttProjectID"), text("ttJobID"), text("ttCode"), text("ttDescription"),
                           text("ttStartTime")}),
              (QStringList{"1001", "1", "", "", ""}));

    clockLater(60);
    type("ttDescription", "Review");
    click("ttStartButton");
    EXPECT_EQ(scalar("select COUNT(*) from tblProjects"), 2);  // the numbering seed and 1001
    EXPECT_EQ(query("select projectID || ' ' || description from tblProjectJobs where jobID = 2"),
              QVariantList{"1001 Review"});
    EXPECT_EQ(period(2), (QVariantList{2, "2024-03-05 00:00:00", morning() + 60, QVariant(), QVariant()}));
    EXPECT_EQ(jobCount(), 2);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(app::state().hasUnsavedChanges(app::Document::Invoice));
    EXPECT_FALSE(app::state().hasUnsavedChanges(app::Document::Estimate));
}

TEST_F(Timer, StopEndsOnlyTheRunningJobLoadedFromTheList) {
    startNewProject("Alpha", "design");
    clockLater(5400);
    // A period is running in the database, yet Stop works on the job loaded into the editor, so it
    // refuses and leaves the end null.
    click("ttPauseButton");  // no job loaded yet
    EXPECT_EQ(shown(), QStringList{kNoOpenTimers});
    EXPECT_EQ(period(1).last(), QVariant());

    doubleClickJob(0);
    // Loading a running job fills the end fields from the clock, here 10:30, without storing an
    // end.
    EXPECT_EQ((QStringList{text("ttCode"), text("ttRate"), text("ttStartTime"), text("ttEndTime"), text("ttEndDate")}),
              (QStringList{"DESIGN", "45.5", shortTime(morning()), shortTime(now), shortDate(now)}));
    EXPECT_FALSE(enabled("ttStartButton"));
    EXPECT_TRUE(enabled("ttPauseButton"));

    app::state().setUnsavedChanges(app::Document::Estimate, true);
    // Moves the clock after the end was displayed, so the stored end proves that Stop reads the
    // clock when pressed and does not take the 10:30 in the field.
    clockLater(86400);  // stopped the next day
    click("ttPauseButton");
    EXPECT_EQ(period(1), (QVariantList{1, "2024-03-05 00:00:00", morning(), "2024-03-06 00:00:00",
                                       morning() + 5400 + 86400}));
    // 5400 + 86400 = 91800 seconds, which is 25 hours 30 minutes, and 25.5 * 45.5 = 1160.25.
    EXPECT_EQ(jobRow(0).mid(5), (QStringList{"25:30:0", "1,160.25"}));
    EXPECT_EQ((QStringList{text("ttCode"), text("ttDescription"), text("ttEndTime"), text("ttEndDate"),
                           text("ttStartTime"), text("ttStartDate")}),
              (QStringList{"", "", "", "", shortTime(now), shortDate(now)}));
    EXPECT_TRUE(enabled("ttStartButton"));
    EXPECT_FALSE(enabled("ttPauseButton"));
    EXPECT_EQ(QApplication::focusWidget(), window->control("ttCode"));
    EXPECT_TRUE(app::state().hasUnsavedChanges(app::Document::Estimate));

    // A stopped job keeps its end: loading the project again offers Stop, which refuses.
    doubleClickJob(0);
    EXPECT_EQ(text("ttEndTime"), shortTime(morning() + 5400 + 86400));
    EXPECT_FALSE(enabled("ttPauseButton"));
    doubleClickProject(0);
    shown().clear();
    // Without this step a rewritten end would equal the old one and the last check could not tell
    // them apart.
    clockLater(100);
    click("ttPauseButton");
    EXPECT_EQ(shown(), QStringList{kNoOpenTimers});
    EXPECT_EQ(period(1).last(), morning() + 5400 + 86400);
}

TEST_F(Timer, StartIsRefusedWithoutACustomerOrWithAnInvalidRate) {
    click("timeNewJob");
    click("ttStartButton");
    EXPECT_EQ(shown(), QStringList{kSelectCustomer});

    chooseCustomer("Beta");
    type("ttRate", "1.2.3");
    click("ttStartButton");
    EXPECT_EQ(QApplication::focusWidget(), window->control("ttRate"));
    // Neither refusal may leave rows behind: there are no jobs, and the one project counted is the
    // numbering's seed row.
    EXPECT_EQ(scalar("select COUNT(*) from tblProjectJobs"), 0);
    EXPECT_EQ(scalar("select COUNT(*) from tblProjects"), 1);
    // The list was not cleared in between, so it holds both refusals in order.
    EXPECT_EQ(shown(), (QStringList{kSelectCustomer,
                                    "Please enter the billing rate in digits with at most one point, such as 12.5."}));
}

// Runs each shared amount case through the rate field. A stored case must give no message and the
// expected number in the newest job; a refused one must give its own message, keep the job count
// and put the focus back on the rate.
TEST_F(Timer, StartTakesEachRateAsTheTableSays) {
    for (const testing_support::FigureCase& c : testing_support::amountCases()) {
        // Names the failing case in the output, cut to 30 characters so that a long typed text
        // stays readable.
        SCOPED_TRACE("\"" + c.typed.left(30).toStdString() + "\"");
        shown().clear();
        const QVariant jobs = scalar("select COUNT(*) from tblProjectJobs");
        // Begins a new project each round, so nothing left in the editor by the previous case
        // affects this one.
        click("timeNewJob");
        chooseCustomer("Beta");
        type("ttRate", c.typed);
        click("ttStartButton");
        if (c.outcome == testing_support::FigureOutcome::Stored) {
            EXPECT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();
            EXPECT_EQ(scalar("select billingRate from tblProjectJobs order by jobID desc limit 1").toDouble(),
                      c.stored);
        } else {
            EXPECT_EQ(shown(), QStringList{testing_support::refusalOf(c.outcome, "billing rate")});
            EXPECT_EQ(scalar("select COUNT(*) from tblProjectJobs"), jobs);
            EXPECT_EQ(QApplication::focusWidget(), window->control("ttRate"));
        }
    }
}

TEST_F(Timer, StartIsRefusedWithARateNoDoubleHolds) {
    click("timeNewJob");
    chooseCustomer("Beta");
    // Four hundred nines exceed the largest double, about 1.8e308. The refusal names the upper
    // limit and leaves the typed text in place to be corrected.
    type("ttRate", QString(400, u'9'));
    click("ttStartButton");
    EXPECT_EQ(shown(), QStringList{"Please enter a billing rate of at most 999,999,999.99."});
    EXPECT_EQ(QApplication::focusWidget(), window->control("ttRate"));
    EXPECT_EQ(scalar("select COUNT(*) from tblProjectJobs"), 0);
    EXPECT_EQ(text("ttRate"), QString(400, u'9'));
}

TEST_F(Timer, StartOnAnOlderProjectAddsAJobToIt) {
    storeProject(1001, 5, "Open", {});
    storeProject(1002, 2, "Open", {});
    // The two projects were written behind the window's back, so the list has to be reloaded
    // before row 0 can be double-clicked.
    window->projectsTab().projectListRefresh();
    doubleClickProject(0);
    ASSERT_EQ(text("ttProjectID"), "1001");
    click("ttStartButton");
    // The seed row and the two stored projects: Start has added a job to 1001 and no fourth
    // project.
    EXPECT_EQ(scalar("select COUNT(*) from tblProjects"), 3);
    EXPECT_EQ(query("select projectID from tblProjectJobs"), QVariantList{1001});
    EXPECT_EQ(query("select jobID from tblProjectPeriods"), QVariantList{1});
    EXPECT_EQ(text("ttProjectID"), "1001");
    EXPECT_EQ(jobCount(), 1);
}

// The first Start succeeds and gives a baseline of one project and one period. The trigger then
// makes SQLite reject further job rows, so the checks would catch a project or period left over
// from the second Start.
TEST_F(Timer, AStartThatCannotStoreItsJobStoresNothing) {
    startNewProject("Alpha", "design");
    execute("create trigger refuseJobs before insert on tblProjectJobs begin select raise(abort, 'refused'); end");
    clockLater(60);
    click("timeNewJob");
    chooseCustomer("Beta");
    click("ttStartButton");
    EXPECT_EQ(shown(), QStringList{platform::kUnexpectedErrorText});
    EXPECT_EQ(query("select projectID from tblProjects where active = 'Yes'"), QVariantList{1001});
    EXPECT_EQ(query("select jobID from tblProjectPeriods"), QVariantList{1});
    // The editor goes on showing the number meant for the new project, although the table has no
    // active row for it.
    EXPECT_EQ(text("ttProjectID"), "1002");
}

}  // namespace
}  // namespace projects_testing
