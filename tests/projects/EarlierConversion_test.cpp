// The earlier conversion methods, which no control calls: a new invoice, whole-hour lines at
// the company's rate, and the "Convert to Invoice" state from the jobs' timers.
#include "ProjectsFixture.h"
#include "app/TabPanel.h"
#include "projects/ProjectsTab.h"

namespace projects_testing {
namespace {

// Calls the tab's methods directly. A project must be loaded first, and ttInvoice has to start the
// invoice before ttInvoiceJobs adds lines to it.
class EarlierConversion : public ProjectsTest {
protected:
    projects::ProjectsTab& tab() const { return window->projectsTab(); }
    QStringList invoiceRow(int row) const { return testing_support::listRow(window->list("invoiceList"), row); }
};

// Part hours are dropped, not rounded: 5,400 s bill 1 h, 3,599 s bill 0 and 7,300 s bill 2. The
// company's rate of 40 is used and the jobs' own 99 ignored, so the subtotal is 40 + 0 + 80 =
// 120.00.
TEST_F(EarlierConversion, BillsWholeHoursAtTheCompanyRate) {
    execute("update tblCompanyData set billingRate = 40");
    storeProject(1001, 5, "Open", {{"A", 99, 5400}, {"B", 99, 3599}, {"C", 99, 7300}});
    tab().projectListRefresh();
    doubleClickProject(0);
    tab().ttInvoice();
    tab().ttInvoiceJobs();

    // Unlike the button's conversion, these methods leave the Projects tab in front.
    EXPECT_EQ(page(), app::ProjectsPage);
    EXPECT_EQ(text("txtInvoiceNumber"), "1001");
    const QStringList expected[] = {{"A", "A work", "40", "1", "40.00"},
                                    {"B", "B work", "40", "0", "0.00"},
                                    {"C", "C work", "40", "2", "80.00"}};
    ASSERT_EQ(window->list("invoiceList")->listCount(), 3);
    for (int row = 0; row < 3; ++row) {
        const QStringList cells = invoiceRow(row);
        EXPECT_EQ((QStringList{cells[2], cells[3], cells[4], cells[5], cells[7]}), expected[row]) << row;
    }
    EXPECT_EQ(text("txtSubTotal"), "120.00");
}

// 100 h at 99,999,999.99 come to 9,999,999,999.00, past the largest line. The subtotal stays
// empty, not "0.00", because no line was added.
TEST_F(EarlierConversion, WholeHoursPastTheLargestLineAreRefused) {
    execute("update tblCompanyData set billingRate = 99999999.99");
    storeProject(1001, 5, "Open", {{"A", 99, 100 * 3600}});
    tab().projectListRefresh();
    doubleClickProject(0);
    tab().ttInvoice();
    tab().ttInvoiceJobs();

    EXPECT_EQ(shown(), QStringList{"This line would come to more than 999,999,999.99."});
    EXPECT_EQ(window->list("invoiceList")->listCount(), 0);
    EXPECT_EQ(text("txtSubTotal"), "");
}

// Finished jobs enable the button even if it was disabled, and a running one disables it even if
// it was enabled. Without jobs there is nothing to decide by, so the button keeps its state; the
// two empty cases check this both ways.
TEST_F(EarlierConversion, ARunningTimerDisablesConversion) {
    struct Case {
        QList<StoredJob> jobs;
        bool enabledBefore;
        bool enabledAfter;
    };
    const Case cases[] = {
        {{{"A", 40, 60}, {"B", 40, 120}}, false, true},
        {{{"A", 40, 60}, {"B", 40, std::nullopt}}, true, false},
        {{}, true, true},
        {{}, false, false},
    };
    long long project = 1001;
    for (const Case& c : cases) {
        storeProject(project, 5, "Open", c.jobs);
        tab().projectListRefresh();
        // Each case adds a project and the earlier ones stay listed, so project 1001 + n is in row
        // n.
        doubleClickProject(static_cast<int>(project - 1001));
        // Must come after the double-click, since loading a project sets this button too.
        window->button("convertToInvoiceButton")->setEnabled(c.enabledBefore);
        tab().confirmProjectInvoiceConversion();
        EXPECT_EQ(enabled("convertToInvoiceButton"), c.enabledAfter) << project;
        ++project;
    }
}

}  // namespace
}  // namespace projects_testing
