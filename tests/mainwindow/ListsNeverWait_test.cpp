// A tab clicked while its list is still being read shows its page at once, and the window goes on
// answering; the rows follow once read, as they stand then: a commit made meanwhile, by this
// program or another, shows in them.
#include "Company.h"
#include "Gestures.h"
#include "HeldReadings.h"
#include "TestEnvironment.h"
#include "Waits.h"
#include "app/TabPanel.h"
#include "mainwindow/ApplicationWiring.h"
#include "mainwindow/MainWindow.h"
#include "platform/ErrorGuard.h"
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using testing_support::execute;

struct TabCase {
    const char* name;
    int page;
    const char* list;
    int shownColumn;  // what tells the rows apart
    QStringList rows;
    QStringList rowsAfterCommit;  // once the other program's rows below are committed
};

void PrintTo(const TabCase& tab, std::ostream* os) { *os << tab.name; }

const TabCase kTabs[] = {
    {"Customers", app::CustomersPage, "customerListBox", 1, {"Acme", "Baker"}, {"Acme", "Baker", "Carter"}},
    {"Inventory", app::InventoryPage, "inventoryListBox", 0, {"BOLT", "NUT"}, {"BOLT", "NUT", "WASHER"}},
    {"Services", app::ServicesPage, "serviceListBox", 0, {"DESIGN"}, {"DESIGN", "REPAIR"}},
    {"Projects", app::ProjectsPage, "projectList", 1, {"Acme"}, {"Acme", "Baker"}},
};

class ListsNeverWait : public ::testing::TestWithParam<TabCase> {
protected:
    void SetUp() override {
        mainwindow::wireApplication();
        testing_support::createCompany();
        execute("insert into tblCustomers(customerID, companyName, active) values (1, 'Baker', 'Yes'), (2, 'Acme', 'Yes')");
        execute("insert into tblInventoryItems(lineID, itemID, itemName, active) values (1, 'BOLT', 'Bolt', 'Yes'),"
                " (2, 'NUT', 'Nut', 'Yes')");
        execute("insert into tblServices(serviceID, serviceName, active) values ('DESIGN', 'Design', 'Yes')");
        execute("insert into tblProjects(projectID, customerID, status, active) values (1, 2, 'Open', 'Yes')");
    }

    // What another program commits.
    static void commitElsewhere() {
        execute("insert into tblCustomers(customerID, companyName, active) values (3, 'Carter', 'Yes')");
        execute("insert into tblInventoryItems(lineID, itemID, itemName, active) values (3, 'WASHER', 'Washer', 'Yes')");
        execute("insert into tblServices(serviceID, serviceName, active) values ('REPAIR', 'Repair', 'Yes')");
        execute("insert into tblProjects(projectID, customerID, status, active) values (2, 1, 'Open', 'Yes')");
    }

    // The main window on screen with the Invoice page in front, the list read ahead first held:
    // the lists of the pages behind are read one at a time once the window has painted, the
    // others waiting for it.
    static mainwindow::MainWindow* openWhileHeld(const testing_support::HeldReadings& held) {
        mainwindow::MainWindow* window = mainwindow::MainWindow::instance();
        window->tabPanel(app::kTabPanelName)->setValue(app::InvoicePage);
        platform::showInFront(window);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window, testing_support::kEventWaitMs));
        EXPECT_TRUE(QTest::qWaitFor([&held] { return held.waitForHeld(1, 0ms); }, testing_support::kEventWaitMs));
        return window;
    }

    static void clickTab(mainwindow::MainWindow* window, int page) {
        QTabBar* bar = window->tabPanel(app::kTabPanelName)->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    }

    // The rows as they are shown, read without waiting for any.
    static int shownRowCount(const mainwindow::MainWindow* window, const char* list) {
        return window->list(list)->model()->rowCount();
    }

    // Once the rows come, what they show.
    static QStringList rowsOnceCome(const mainwindow::MainWindow* window, const TabCase& tab) {
        if (!QTest::qWaitFor([&] { return shownRowCount(window, tab.list) > 0; }, testing_support::kEventWaitMs)) return {};
        return testing_support::column(window->list(tab.list), tab.shownColumn);
    }
};

TEST_P(ListsNeverWait, ATabClickedWhileItsListIsReadShowsAtOnceAndItsRowsOnceRead) {
    const TabCase& tab = GetParam();
    testing_support::HeldReadings held;
    mainwindow::MainWindow* window = openWhileHeld(held);
    platform::TabPanel* panel = window->tabPanel(app::kTabPanelName);

    clickTab(window, tab.page);
    EXPECT_EQ(panel->value(), tab.page);
    EXPECT_TRUE(window->list(tab.list)->isVisible());
    EXPECT_EQ(shownRowCount(window, tab.list), 0);
    // The page's own list is read at once, beside the one read ahead first, not after it.
    EXPECT_TRUE(held.waitForHeld(tab.page == app::CustomersPage ? 1 : 2,
                                 std::chrono::milliseconds(testing_support::kEventWaitMs)));
    // The window answers: clicks land, and the page comes back at once too.
    clickTab(window, app::InvoicePage);
    EXPECT_EQ(panel->value(), int(app::InvoicePage));
    clickTab(window, tab.page);
    EXPECT_EQ(panel->value(), tab.page);
    QCoreApplication::processEvents();
    EXPECT_EQ(shownRowCount(window, tab.list), 0);

    held.letGo();
    EXPECT_EQ(rowsOnceCome(window, tab), tab.rows);
}

// Read while nothing else was there, handed back after the commit: read again before it shows.
TEST_P(ListsNeverWait, RowsReadBeforeACommitElsewhereAreReadAgain) {
    const TabCase& tab = GetParam();
    mainwindow::MainWindow* window = nullptr;
    {
        testing_support::HeldReadings held;
        window = openWhileHeld(held);
        commitElsewhere();
    }
    clickTab(window, tab.page);
    EXPECT_EQ(rowsOnceCome(window, tab), tab.rowsAfterCommit);
}

INSTANTIATE_TEST_SUITE_P(Tabs, ListsNeverWait, ::testing::ValuesIn(kTabs),
                         [](const auto& info) { return std::string(info.param.name); });

// A page whose list cannot be read (its table gone) says so once, as its page shows, and shows
// no rows: whether its reading ahead failed unseen before, or the page was in front from the start.
void expectToldOnceAsThePageShows(bool inFront) {
    mainwindow::wireApplication();
    testing_support::createCompany();
    execute("alter table tblServices rename to tblServicesGone");
    testing_support::recorder().shown.clear();
    mainwindow::MainWindow* window = mainwindow::MainWindow::instance();
    QTabBar* bar = window->tabPanel(app::kTabPanelName)->tabBar();
    window->tabPanel(app::kTabPanelName)->setValue(inFront ? app::ServicesPage : app::InvoicePage);
    platform::showInFront(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, testing_support::kEventWaitMs));
    if (!inFront) {
        // Its reading ahead fails unseen; the page reads again as it shows.
        QCoreApplication::processEvents();
        EXPECT_TRUE(testing_support::recorder().shown.isEmpty());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(app::ServicesPage).center());
    }
    EXPECT_TRUE(QTest::qWaitFor([] { return !testing_support::recorder().shown.isEmpty(); },
                                testing_support::kEventWaitMs));
    EXPECT_EQ(window->list("serviceListBox")->listCount(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(testing_support::recorder().shown, QStringList{platform::kUnexpectedErrorText});
}

TEST(ListsNeverWaitOnAFailure, AListWhoseReadingAheadFailedIsToldOnceAsItsPageShows) {
    expectToldOnceAsThePageShows(false);
}

TEST(ListsNeverWaitOnAFailure, AListThatCannotBeReadAsItsPageShowsIsToldOnce) { expectToldOnceAsThePageShows(true); }

// A customer saved on the page while its list is still read shows once among the rows read.
TEST(ListsNeverWaitOnASave, ACustomerSavedWhileTheListIsReadShowsOnceAmongItsRows) {
    mainwindow::wireApplication();
    testing_support::createCompany();
    execute("insert into tblCustomers(customerID, companyName, active) values (1, 'Baker', 'Yes'), (2, 'Acme', 'Yes')");
    testing_support::HeldReadings held;
    mainwindow::MainWindow* window = mainwindow::MainWindow::instance();
    window->tabPanel(app::kTabPanelName)->setValue(app::CustomersPage);
    platform::showInFront(window);
    ASSERT_TRUE(QTest::qWaitFor([&held] { return held.waitForHeld(1, 0ms); }, testing_support::kEventWaitMs));
    ASSERT_EQ(window->list("customerListBox")->model()->rowCount(), 0);
    testing_support::recorder().shown.clear();

    testing_support::type(window, "txtCustomerCompany", "Carter");
    testing_support::click(window, "customerSave");
    EXPECT_EQ(testing_support::recorder().shown, QStringList{"The customer has been successfully added/edited."});
    held.letGo();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->list("customerListBox")->model()->rowCount() > 0; },
                                testing_support::kEventWaitMs));
    EXPECT_EQ(testing_support::column(window->list("customerListBox"), 1), (QStringList{"Acme", "Baker", "Carter"}));
}

}  // namespace
