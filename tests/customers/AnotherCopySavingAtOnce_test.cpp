// Another copy of the program, in a process of its own, has begun inserting the next customer,
// document, project, timer period or stock purchase order and holds the books while one is saved
// here, or saved it after the number shown here was read: each row is kept once, under a number of
// its own, and no failure is shown.
#include "ChildProcess.h"
#include "CustomersFixture.h"
#include "app/BooksBusy.h"
#include "app/TabPanel.h"
#include "platform/ErrorGuard.h"
#include <csignal>

namespace customers_testing {
namespace {

using mainwindow::MainWindow;
using testing_support::ChildProcess;
using testing_support::kEventWaitMs;

// Each test starts a child process that begins a write and reports that it holds the books, and a
// signal then lets it finish. The tests control when that signal is sent relative to the save made
// here.
class AnotherCopySavingAtOnce : public CustomersTest {
protected:
    void SetUp() override {
        createCompany();
        // Alpha is stored before the main window opens, and the document and timer helpers below
        // choose it by name.
        execute("insert into tblCustomers(customerID, companyName, active) values (5, 'Alpha', 'Yes')");
        window_ = openMainWindow();
        app::showWhenSavesWait();
    }

    MainWindow* window_ = nullptr;
};

TEST_F(AnotherCopySavingAtOnce, BothCustomersAreSavedOnceEachUnderItsOwnNumber) {
    // Read before the other copy starts, so that both new customers are counted from the same
    // number.
    const long long newest = query("select MAX(customerID) from tblCustomers").idxField(1).int64Value();
    ChildProcess otherCopy(OTHER_COPY_CHILD, {"customer"});
    // The save below must not start until the other copy has its write under way. Otherwise this
    // copy could save first and take the number expected for the other.
    ASSERT_TRUE(otherCopy.waitForOutput("holding", kEventWaitMs)) << otherCopy.end().errors.data();

    // The signal is handed over as a callback, to be sent while the save is waiting. Sent before
    // the save, it could let the other copy commit early, and there would be nothing to wait for.
    const bool waited = saveCustomerWaiting(window_, "This copy", [&] { otherCopy.sendSignal(SIGUSR1); });

    ASSERT_TRUE(otherCopy.waitForEnd(kEventWaitMs));
    EXPECT_TRUE(otherCopy.end().succeeded()) << otherCopy.end().errors.data();
    EXPECT_TRUE(waited);
    EXPECT_EQ(shown(), QStringList{kAdded});
    QStringList saved;
    // The other copy held the books first, so it has the lower number. If the newest was 5, the
    // rows are "6 Other copy" and "7 This copy".
    for (db::RecordSet rows = query("select customerID, companyName from tblCustomers where customerID > ? "
                                    "order by customerID",
                                    {newest});
         !rows.eof(); rows.moveNext())
        saved << rows.idxField(1).stringValue() + ' ' + rows.idxField(2).stringValue();
    EXPECT_EQ(saved, QStringList({QString::number(newest + 1) + " Other copy",
                                  QString::number(newest + 2) + " This copy"}));
}

// When the other copy saves: as the save here waits for it, or before the save, once the number
// shown here was read.
enum class Meanwhile { Holding, SavedFirst };

void showPage(MainWindow* window, int page) { window->tabPanel(app::kTabPanelName)->setValue(page); }

void showInvoice(MainWindow* window) { showPage(window, app::InvoicePage); }
void showEstimate(MainWindow* window) { showPage(window, app::EstimatePage); }
void showInventory(MainWindow* window) { showPage(window, app::InventoryPage); }

void showNewProject(MainWindow* window) {
    showPage(window, app::ProjectsPage);
    click(window, "timeNewJob");
}

// Invoices and estimates are filled in the same way and differ only in their control names. The
// line is added before the save, which is why the expected rows count one line for this copy's
// document.
void saveDocument(MainWindow* window, const char* customer, const char* description, const char* price,
                  const char* quantity, const char* add, const char* save) {
    testing_support::choose(window->popup(customer), "Alpha");
    type(window, description, "Work");
    type(window, price, "10");
    type(window, quantity, "1");
    click(window, add);
    click(window, save);
}

void saveInvoice(MainWindow* window) {
    saveDocument(window, "customer", "txtDescription", "txtPrice", "txtQuantity", "invoiceAddItem", "invoiceSave");
}

void saveEstimate(MainWindow* window) {
    saveDocument(window, "estCustomer", "estDescription", "estPrice", "estQuantity", "estimateAddItem",
                 "estimateSave");
}

// One click on the start button stores the project, its job and the timer period, so the project
// cases and the period case share this save.
void startTimer(MainWindow* window) {
    testing_support::choose(window->popup("projectCustomer"), "Alpha");
    type(window, "ttCode", "WORK");
    click(window, "ttStartButton");
}

// The stock of 5 is what makes adding the item write a purchase order, the row this case looks at.
void addItemWithStock(MainWindow* window) {
    type(window, "txtItemID", "NEW");
    type(window, "txtItemName", "New item");
    type(window, "txtUnitCost", "1");
    type(window, "txtUnitPrice", "2");
    type(window, "txtInStock", "5");
    click(window, "itemAdd");
}

// The tab shown first (with the number it shows), the save made on it, the other copy's own write
// (OtherCopyChild.cpp), and the rows of both past the number the table held before, each as
// "number state own-rows", the other copy's first: %1 and %2 the numbers one and two steps past.
struct SaveCase {
    const char* name;
    Meanwhile meanwhile;
    void (*show)(MainWindow*);
    void (*save)(MainWindow*);
    const char* otherCopyWrites;
    const char* bound;  // the number both rows are past
    const char* rows;   // binds that number
    // Purchase orders are numbered downwards: past a lowest number of -1001, the two new ones are
    // -1002 and -1003.
    int step;           // +1 up from MAX, -1 down from MIN
    std::array<const char*, 2> expected;
};

// The left join keeps a header that has no lines, as the other copy's has none. Counting lines per
// header also shows that this copy's line went under its own number and not the other's.
constexpr const char* kInvoiceRows =
    "select h.invoiceNumber, h.status, count(l.lineID) from tblInvoices h left join tblInvoiceItems l "
    "on l.invoiceNumber = h.invoiceNumber where h.invoiceNumber > ? group by h.invoiceNumber order by 1";
constexpr const char* kEstimateRows =
    "select h.estimateNumber, h.status, count(l.lineID) from tblEstimates h left join tblEstimateItems l "
    "on l.estimateNumber = h.estimateNumber where h.estimateNumber > ? group by h.estimateNumber order by 1";
constexpr const char* kProjectRows =
    "select p.projectID, p.status, count(j.jobID) from tblProjects p left join tblProjectJobs j "
    "on j.projectID = p.projectID where p.projectID > ? group by p.projectID order by 1";
// The job and start time are compared to give 1 or 0, because their actual values are not fixed.
// The other copy's period gives 0 0 and one started here gives 1 1.
constexpr const char* kPeriodRows =
    "select periodID, jobID > 0, startTime > 1 from tblProjectPeriods where periodID > ? order by 1";
// Descending order puts the other copy's order first, since the later number is the lower one. The
// item codes are listed instead of counted, to show whose line each order has.
constexpr const char* kOrderRows =
    "select o.poNumber, o.status, group_concat(i.itemID) from tblPurchaseOrders o left join tblPurchaseOrderItems i "
    "on i.poNumber = o.poNumber where o.poNumber < ? group by o.poNumber order by 1 desc";

// The cases run in turn on the same books and window, so each reads its bound afresh. The "shown"
// cases have the other copy take the number already on the tab, so this save must move to the
// next. For the periods, ifnull gives 0 when the table is empty, where MAX alone would be null.
const SaveCase kSaveCases[] = {
    {"invoice", Meanwhile::Holding, showInvoice, saveInvoice, "invoice", "select MAX(invoiceNumber) from tblInvoices",
     kInvoiceRows, 1, {"%1 Other copy 0", "%2 Open 1"}},
    {"invoice shown", Meanwhile::SavedFirst, showInvoice, saveInvoice, "invoice",
     "select MAX(invoiceNumber) from tblInvoices", kInvoiceRows, 1, {"%1 Other copy 0", "%2 Open 1"}},
    {"estimate", Meanwhile::Holding, showEstimate, saveEstimate, "estimate",
     "select MAX(estimateNumber) from tblEstimates", kEstimateRows, 1, {"%1 Other copy 0", "%2 Open 1"}},
    {"estimate shown", Meanwhile::SavedFirst, showEstimate, saveEstimate, "estimate",
     "select MAX(estimateNumber) from tblEstimates", kEstimateRows, 1, {"%1 Other copy 0", "%2 Open 1"}},
    {"project", Meanwhile::Holding, showNewProject, startTimer, "project", "select MAX(projectID) from tblProjects",
     kProjectRows, 1, {"%1 Other copy 0", "%2 Open 1"}},
    {"project shown", Meanwhile::SavedFirst, showNewProject, startTimer, "project",
     "select MAX(projectID) from tblProjects", kProjectRows, 1, {"%1 Other copy 0", "%2 Open 1"}},
    {"timer period", Meanwhile::Holding, showNewProject, startTimer, "period",
     "select ifnull(MAX(periodID), 0) from tblProjectPeriods", kPeriodRows, 1, {"%1 0 0", "%2 1 1"}},
    {"purchase order", Meanwhile::Holding, showInventory, addItemWithStock, "purchase-order",
     "select MIN(poNumber) from tblPurchaseOrders", kOrderRows, -1, {"%1 Other copy OTHER COPY", "%2 Filled NEW"}},
};

// Joins the three columns of each row with spaces, the form in which the expected rows are
// written.
QStringList rowsPast(const SaveCase& saving, long long bound) {
    QStringList rows;
    for (db::RecordSet read = testing_support::records(saving.rows, {bound}); !read.eof(); read.moveNext())
        rows << QStringList{read.idxField(1).stringValue(), read.idxField(2).stringValue(),
                            read.idxField(3).stringValue()}
                    .join(' ');
    return rows;
}

TEST_F(AnotherCopySavingAtOnce, EachRowIsSavedOnceUnderItsOwnNumber) {
    for (const SaveCase& saving : kSaveCases) {
        SCOPED_TRACE(saving.name);
        // The tab is shown before the other copy starts, so any number it displays was read
        // without the other's row.
        saving.show(window_);
        const long long bound = query(saving.bound).idxField(1).int64Value();
        ChildProcess otherCopy(OTHER_COPY_CHILD, {saving.otherCopyWrites});
        ASSERT_TRUE(otherCopy.waitForOutput("holding", kEventWaitMs)) << otherCopy.end().errors.data();
        // The other copy commits and ends before the save starts, so the books are free but the
        // number shown is already taken.
        if (saving.meanwhile == Meanwhile::SavedFirst) {
            otherCopy.sendSignal(SIGUSR1);
            ASSERT_TRUE(otherCopy.waitForEnd(kEventWaitMs));
        }
        // Drops messages left by earlier cases, so the checks below see those of this save alone.
        shown().clear();

        // When the other copy saved first there is nothing to wait for, and `waited` must be
        // false. When it is holding, the callback is what lets it commit and this save go on.
        const bool waited = whileSaveWaits([&] { saving.save(window_); }, [&] { otherCopy.sendSignal(SIGUSR1); });

        ASSERT_TRUE(otherCopy.waitForEnd(kEventWaitMs));
        EXPECT_TRUE(otherCopy.end().succeeded()) << otherCopy.end().errors.data();
        EXPECT_EQ(waited, saving.meanwhile == Meanwhile::Holding);
        // Just the two failure texts are ruled out, because the saves may show different messages
        // of their own.
        EXPECT_FALSE(shown().contains(QString::fromUtf8(platform::kUnexpectedErrorText)));
        EXPECT_FALSE(shown().contains(QString::fromUtf8(app::kBooksBusy)));
        // QString::arg fills the lowest-numbered marker left, so a lone %2 takes the single value
        // given. With a bound of 1000 and a step of 1, the invoice rows are "1001 Other copy 0"
        // and "1002 Open 1".
        EXPECT_EQ(rowsPast(saving, bound),
                  QStringList({QString::fromUtf8(saving.expected[0]).arg(bound + saving.step),
                               QString::fromUtf8(saving.expected[1]).arg(bound + 2 * saving.step)}));
    }
}

}  // namespace
}  // namespace customers_testing
