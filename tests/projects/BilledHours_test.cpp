// The hours a project's jobs bill: the exact hours rounded once to hundredths, half away from
// zero as every figure is, of a job's seconds, its periods' stored moments added exactly; on the
// invoice a conversion makes and against a decimal reference built apart from the program's
// decimal type.
#include "ExactDecimal.h"
#include "ProjectsFixture.h"
#include "db/Database.h"
#include "projects/ElapsedTime.h"
#include "projects/ProjectsTab.h"
#include <random>

// Texts print as texts in failure messages.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace projects_testing {
namespace {

using testing_support::ExactDecimal;

struct HoursCase {
    int seconds;
    const char* hours;  // 0.145, 1.005, 2.135 and 655.295 exactly
    const char* amount;
    double stored;
};

TEST_F(ProjectsTest, AConversionBillsHoursThatEndInHalfAHundredthRoundedUp) {
    const HoursCase cases[] = {{522, "0.15", "6.00", 0.15},
                               {3618, "1.01", "40.40", 1.01},
                               {7686, "2.14", "85.60", 2.14},
                               {2359062, "655.3", "26,212.00", 655.3}};
    QList<StoredJob> jobs;
    for (const HoursCase& c : cases) jobs << StoredJob{QStringLiteral("J%1").arg(c.seconds), 40, c.seconds};
    storeProject(1001, 2, "Open", jobs);
    window->projectsTab().projectListRefresh();
    doubleClickProject(0);
    click("convertToInvoiceButton");

    const platform::Listbox* lines = window->list("invoiceList");
    ASSERT_EQ(lines->listCount(), 4);
    QVariantList stored;
    for (int row = 0; row < 4; ++row) {
        const QStringList cells = testing_support::listRow(lines, row);
        EXPECT_EQ((QStringList{cells[5], cells[7], cells[10]}),
                  (QStringList{cases[row].hours, cases[row].amount, QString::number(cases[row].seconds)}));
        stored << cases[row].stored;
    }
    EXPECT_EQ(text("txtSubTotal"), "26,344.00");
    click("invoiceSave");
    EXPECT_EQ(query("select quantity from tblInvoiceItems where invoiceNumber = 1001 order by lineID"), stored);
    EXPECT_TRUE(shown().isEmpty());
}

// A period as the timer stores it: its moments in thousandths of a second since the epoch.
struct Period {
    long long start;
    long long end;
};

double moment(long long thousandths) { return double(thousandths) / 1000; }

// Project 1001 for Beta, one job at a rate of 1 for each list of periods, stored in that order.
void storeTimedProject(const QList<QList<Period>>& jobs) {
    db::Connection connection;
    ASSERT_TRUE(connection.connect());
    ASSERT_TRUE(connection.begin());
    connection.execute("insert into tblProjects(projectID, customerID, status, projectDate, active)"
                       " values (1001, 2, 'Open', '2024-03-05 00:00:00', 'Yes')");
    long long period = 0;
    for (qsizetype job = 0; job < jobs.size(); ++job) {
        connection.execute("insert into tblProjectJobs(jobID, projectID, serviceID, description, billingRate)"
                           " values (?, 1001, 'DESIGN', ?, 1)",
                           {job + 1, QStringLiteral("Job %1").arg(job + 1)});
        for (const Period& p : jobs[job])
            connection.execute("insert into tblProjectPeriods(periodID, jobID, startTime, endTime) values (?, ?, ?, ?)",
                               {++period, job + 1, moment(p.start), moment(p.end)});
    }
    ASSERT_TRUE(connection.commit());
}

// The seconds and the hours of each invoice line that converting project 1001 makes.
QList<QStringList> convertedSecondsAndHours(mainwindow::MainWindow* window) {
    window->projectsTab().projectListRefresh();
    testing_support::doubleClickRow(window->list("projectList"), 0);
    testing_support::click(window, "convertToInvoiceButton");
    QList<QStringList> lines;
    const platform::Listbox* list = window->list("invoiceList");
    for (int row = 0; row < list->listCount(); ++row) {
        const QStringList cells = testing_support::listRow(list, row);
        lines << QStringList{cells[10], cells[5]};
    }
    return lines;
}

// 1,565.5 s in two periods each: as doubles, the sums of the moments came to 1,565.4999995 s for
// the first job (1,565 s, 0.43 h) and to 1,565.5000005 s for the second (1,566 s, 0.44 h).
TEST_F(ProjectsTest, JobsOfTheSameTimeInSeveralPeriodsBillTheSame) {
    storeTimedProject({{{1709632079321, 1709632533563}, {1709634304048, 1709635415306}},
                       {{1709629763564, 1709630957272}, {1709634511666, 1709634883458}}});
    EXPECT_EQ(convertedSecondsAndHours(window), (QList<QStringList>{{"1566", "0.44"}, {"1566", "0.44"}}));
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
}

// Random jobs of one to six periods with moments of thousandths, half of them lasting a whole
// number of seconds and a half in all: each line bills what the reference makes of the moments as
// stored, added exactly, rounded to the second and then once to hundredths of hours.
TEST_F(ProjectsTest, AConversionBillsTheExactlyAddedSecondsOfRandomPeriods) {
    std::mt19937 random(1565);
    const auto below = [&random](long long bound) { return (long long)(random() % (unsigned long long)bound); };
    QList<QList<Period>> jobs;
    constexpr int kJobs = 300;
    for (int job = 0; job < kJobs; ++job) {
        QList<Period> periods;
        long long at = (long long)morning() * 1000 + below(3600000), thousandths = 0;
        for (long long count = 1 + below(6); count > 0; --count) {
            const Period period{at, at + below(3 * 3600000)};
            periods << period;
            thousandths += period.end - period.start;
            at = period.end + below(2 * 3600000);
        }
        if (job % 2 == 0) periods.back().end += (1500 - thousandths % 1000) % 1000;
        jobs << periods;
    }
    storeTimedProject(jobs);

    const QList<QStringList> lines = convertedSecondsAndHours(window);
    ASSERT_EQ(lines.size(), kJobs);
    long long different = 0;
    QStringList differences;
    for (int job = 0; job < kJobs; ++job) {
        ExactDecimal starts, ends;
        for (const Period& period : jobs[job]) {
            starts = starts + ExactDecimal::of(moment(period.start));
            ends = ends + ExactDecimal::of(moment(period.end));
        }
        const long long thousandths = ((ends - starts) * ExactDecimal::parse("1000")).cents() / 100;
        const long long seconds = ExactDecimal::roundedQuotient(thousandths, 1000, 0).cents() / 100;
        const ExactDecimal hours = ExactDecimal::roundedQuotient(seconds, 3600, 2);
        if (lines[job][0] == QString::number(seconds) && ExactDecimal::parse(lines[job][1]) == hours) continue;
        if (++different <= 20)
            differences << QStringLiteral("job %1: %2 s, %3 h against %4 s, %5 h")
                               .arg(job + 1)
                               .arg(lines[job][0], lines[job][1])
                               .arg(seconds)
                               .arg(hours.exact());
    }
    std::printf("%d jobs: %lld billed differently\n", kJobs, different);
    EXPECT_EQ(different, 0) << differences.join('\n').toStdString();
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
}

// Every job length up to 1,000 hours whose hours end in exactly half a hundredth (18 seconds,
// then every 36), either sign, and random lengths of every size.
TEST(BilledHours, AreTheExactHoursRoundedOnce) {
    long long compared = 0, different = 0;
    QStringList differences;
    const auto check = [&](int seconds) {
        ++compared;
        const ExactDecimal exact = ExactDecimal::roundedQuotient(seconds, 3600, 2);
        if (ExactDecimal::of(projects::billedHours(seconds)) == exact) return;
        if (++different <= 20)
            differences << QStringLiteral("%1 s: %2 against %3")
                               .arg(seconds)
                               .arg(projects::billedHours(seconds), 0, 'g', 17)
                               .arg(exact.exact());
    };
    for (int seconds = 18; seconds <= 1000 * 3600; seconds += 36) {
        check(seconds);
        check(-seconds);
    }
    std::mt19937 random(522);
    for (int n = 0; n < 20000; ++n) check(int(random()));
    std::printf("%lld job lengths: %lld billed differently\n", compared, different);
    EXPECT_EQ(different, 0) << differences.join('\n').toStdString();
}

}  // namespace
}  // namespace projects_testing
