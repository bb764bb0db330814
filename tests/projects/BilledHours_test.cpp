// The hours a project's jobs bill: the exact hours rounded once to hundredths, half away from
// zero as every figure is, on the invoice a conversion makes and against a decimal reference
// built apart from the program's decimal type.
#include "ExactDecimal.h"
#include "ProjectsFixture.h"
#include "projects/ElapsedTime.h"
#include "projects/ProjectsTab.h"
#include <random>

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
