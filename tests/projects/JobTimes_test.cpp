// The job list's Time and Amount of each job, from its stored moments and its rate.
#include "ProjectsFixture.h"
#include "projects/ProjectsTab.h"

namespace projects_testing {
namespace {

class JobTimes : public ProjectsTest {};

TEST_F(JobTimes, EachJobShowsItsTimeAndAmountOrThatItRuns) {
    struct Case {
        StoredJob job;
        QStringList cells;  // Time, Amount
    };
    // Times are not padded and hours do not wrap at 24: 90,061 s show as 25:1:1. Amounts come from
    // the seconds, not from hundredths of hours: 3,725 s at 100 make 103.47, where 1.03 h would
    // make 103.00. An end 61 s before the start still gives a time, but one a whole hour before
    // shows as running.
    const Case cases[] = {
        {{"A", 45.5, 5400}, {"1:30:0", "68.25"}},
        {{"B", 40, 45}, {"0:0:45", "0.50"}},
        {{"C", 40, 0}, {"0:0:0", "0.00"}},
        {{"D", 100, 3725}, {"1:2:5", "103.47"}},
        {{"E", 150, 36000}, {"10:0:0", "1,500.00"}},
        {{"F", 10, 90061}, {"25:1:1", "250.17"}},
        {{"G", 60, 5399.6}, {"1:30:0", "90.00"}},
        {{"H", 40, -61}, {"0:-1:-1", "-0.68"}},
        {{"I", 40, -3600}, {"Timer", "Running"}},
        {{"J", 40, std::nullopt}, {"Timer", "Running"}},
    };
    QList<StoredJob> jobs;
    for (const Case& c : cases) jobs << c.job;
    storeProject(1001, 5, "Open", jobs);
    window->projectsTab().projectListRefresh();
    doubleClickProject(0);
    // Stops here on a wrong count, because the loop uses the row as an index into the cases.
    ASSERT_EQ(jobCount(), static_cast<int>(std::size(cases)));
    for (int row = 0; row < jobCount(); ++row) {
        const QStringList cells = jobRow(row);
        EXPECT_EQ(cells.mid(1, 1) + cells.mid(5), QStringList{cases[row].job.code} + cases[row].cells);
    }
}

}  // namespace
}  // namespace projects_testing
