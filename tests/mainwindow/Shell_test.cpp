// The main window as a whole: what its opening loads, the start tab, the row tint, the
// colouring of numeric fields, the menu commands and the keyboard on the page in front.
#include "Gestures.h"
#include "TestEnvironment.h"
#include "Waits.h"
#include "app/AppState.h"
#include "app/ConnectOrReport.h"
#include "app/MainWindowView.h"
#include "app/TabPanel.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "estimates/ConfirmSaveEstimate.h"
#include "invoices/ConfirmSaveInvoice.h"
#include "mainwindow/ApplicationWiring.h"
#include "mainwindow/HelpScriptFacade.h"
#include "mainwindow/MainWindow.h"
#include "platform/Conversions.h"
#include "platform/menus/MenuRouter.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using app::Command;
using app::Document;
using mainwindow::MainWindow;
using testing_support::recorder;

// The expectations below compare against these exact colours: kTint for the background of even
// list rows, kRed for a numeric field whose text its validator rejects, kWhite for one whose text
// is accepted or empty.
const QColor kTint(237, 243, 254);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

// A data folder with a database of every table and the one company row.
void createCompanyDatabase(std::optional<int> tabPreference) {
    // The ASSERT macros return from the enclosing function, so they can be used only where the
    // return type is void. That is why this helper reports trouble through them and returns
    // nothing.
    ASSERT_TRUE(QDir().mkpath(db::dataFolderPath()));
    db::Connection connection;
    ASSERT_TRUE(connection.createDatabaseFile());
    // The tables come first because the insert below needs tblCompanyData to exist. A statement
    // that fails is reported with the name of its table.
    for (const db::SchemaStatement& statement : db::schemaStatements())
        ASSERT_TRUE(connection.execute(statement.sql)) << statement.table.toStdString();
    db::Record company;
    company.integerColumn("companyID", 1);
    company.column("companyName", "Quill Works");
    // With no preference given the column is left out of the insert altogether, so the row carries
    // whatever the schema gives an unset column. That is the case in which StartTab expects the
    // Estimate page.
    if (tabPreference) company.integerColumn("tabPreference", *tabPreference);
    ASSERT_TRUE(connection.insertRecord("tblCompanyData", company));
}

// Creates the main window if none is open, otherwise raises the one there is. It waits for
// activation because keyboard input and focus depend on the active window. The wait is checked
// with EXPECT, since ASSERT cannot be used in a function that returns a value.
MainWindow* openInFront() {
    MainWindow* window = MainWindow::instance();
    platform::showInFront(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window, testing_support::kEventWaitMs));
    return window;
}

// Page numbers are compared with the constants of app, such as app::ReportsPage, and are the same
// values that setValue takes to bring a page to the front.
int frontPage(MainWindow* window) { return window->tabPanel(app::kTabPanelName)->value(); }

// Replaces the work of every command by a note of the command's name.
QStringList& recordCommands() {
    // The list is static because the lambdas stored in the application state outlive this call and
    // write to it by name, without capturing it. Every caller gets a reference to the same list,
    // so it is cleared here to drop the notes of an earlier call.
    static QStringList ran;
    ran.clear();
    // A command missing from this table keeps its real work, so one that a test triggers has to be
    // listed here, spelled as the test expects to read it.
    const std::pair<Command, const char*> all[] = {
        {Command::ShowPreferences, "ShowPreferences"},
        {Command::ShowAboutBox, "ShowAboutBox"},
        {Command::ShowBackupWindow, "ShowBackupWindow"},
        {Command::ShowRestoreWindow, "ShowRestoreWindow"},
        {Command::ShowGoToInvoice, "ShowGoToInvoice"},
        {Command::ShowReactivateInventory, "ShowReactivateInventory"},
        {Command::ShowReactivateService, "ShowReactivateService"},
        {Command::ShowReportRegister, "ShowReportRegister"},
        {Command::ShowReportEstimateList, "ShowReportEstimateList"},
        {Command::ShowReportInvoicedEstimates, "ShowReportInvoicedEstimates"},
        {Command::ShowReportOpenInvoices, "ShowReportOpenInvoices"},
        {Command::ShowReportPaidInvoices, "ShowReportPaidInvoices"},
        {Command::ShowReportVoidInvoices, "ShowReportVoidInvoices"},
        {Command::ShowReportSalesTax, "ShowReportSalesTax"},
        {Command::ShowReportCustomerList, "ShowReportCustomerList"},
        {Command::ShowReportCustomerByLocation, "ShowReportCustomerByLocation"},
        {Command::ShowReportStatement, "ShowReportStatement"},
        {Command::ShowReportInStock, "ShowReportInStock"},
        {Command::ShowReportInventoryMovement, "ShowReportInventoryMovement"},
        {Command::ShowReportCheck, "ShowReportCheck"},
        {Command::ShowReportCash, "ShowReportCash"},
        {Command::ShowReportDebit, "ShowReportDebit"},
        {Command::ShowReportDeposit, "ShowReportDeposit"},
        {Command::ShowReportByProduct, "ShowReportByProduct"},
        {Command::ShowReportExpenditures, "ShowReportExpenditures"},
        {Command::ShowPayments, "ShowPayments"},
        {Command::PrintInvoice, "PrintInvoice"},
        {Command::PrintEstimate, "PrintEstimate"},
    };
    // The name is copied into the lambda under its own name because C++17 does not allow a
    // structured binding to be captured directly. The copied pointer refers to a string literal,
    // so it stays valid after the table is gone.
    for (const auto& [command, name] : all) app::state().setCommand(command, [name = name] { ran << name; });
    return ran;
}

// findChildren searches recursively, so items in submenus are found as well as those in the top
// menus. The result is nullptr when no action has the name, and the test of names without an item
// relies on that.
QAction* menuAction(MainWindow* window, const QString& item) {
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->objectName() == item) return action;
    return nullptr;
}

// ---- Opening ----

struct StartTabCase {
    std::optional<int> tabPreference;
    int expectedPage;
};

class StartTab : public ::testing::TestWithParam<StartTabCase> {};

TEST_P(StartTab, FollowsTheCompanyPreference) {
    // The database has to be in place before the window is created, because the preference is read
    // while the window opens and a later call of instance() does not read it again.
    createCompanyDatabase(GetParam().tabPreference);
    MainWindow* window = MainWindow::instance();
    EXPECT_EQ(frontPage(window), GetParam().expectedPage);
    // An empty list of shown messages means that no part of the opening reported a connection
    // problem. If there were any, the failure text joins them so that the cause can be read at
    // once.
    EXPECT_TRUE(recorder().shown.isEmpty()) << recorder().shown.join(" | ").toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(app::state().taxSwitch());
}

// The preference matches the position of the tab counted from 0: in the order Estimate, Invoice,
// Projects, Customers, Inventory, Services, Reports, the value 1 gives Invoice and 6 gives
// Reports.
INSTANTIATE_TEST_SUITE_P(Preferences, StartTab,
                         ::testing::Values(StartTabCase{std::nullopt, app::EstimatePage},
                                           StartTabCase{1, app::InvoicePage},
                                           StartTabCase{6, app::ReportsPage}));

TEST(MainWindowOpening, FirstRunLoadsNothingAndShowsTheEstimatePage) {
    // The switch is turned off first so that finding it on afterwards proves that the opening set
    // it, and not that it was on already.
    app::state().setTaxSwitch(false);
    MainWindow* window = MainWindow::instance();
    // Opening without data must not create the data folder either, so this is checked after the
    // window exists.
    EXPECT_FALSE(db::dataFolderExists());
    EXPECT_EQ(frontPage(window), app::EstimatePage);
    EXPECT_TRUE(recorder().shown.isEmpty());
    EXPECT_TRUE(app::state().taxSwitch());
    EXPECT_EQ(window->windowTitle(), "Cobaltquill 1.0");
    EXPECT_EQ(window->content()->size(), QSize(735, 650));
    EXPECT_EQ(window->list("customerListBox")->listCount(), 0);
    EXPECT_FALSE(app::state().hasUnsavedChanges(Document::Invoice));
    EXPECT_FALSE(app::state().hasUnsavedChanges(Document::Estimate));
}

// The data folder is there but its database file is missing, or text stands in its place.
class UnreadableDatabase : public ::testing::TestWithParam<bool> {};

TEST_P(UnreadableDatabase, EachRefreshReportsItsConnectionAndNothingIsWritten) {
    ASSERT_TRUE(QDir().mkpath(db::dataFolderPath()));
    const bool textInPlace = GetParam();
    const QByteArray text(100, 'x');
    // The block ends before the window opens, which closes the file and flushes the text to disk.
    // Otherwise the program might meet an empty file in place of one filled with text.
    if (textInPlace) {
        QFile file(db::databaseFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    app::state().setTaxSwitch(false);
    MainWindow* window = MainWindow::instance();
    // The page refreshes report first, each with its own message; the start tab's comes last.
    const QStringList shown = recorder().shown;
    // At least one page refresh and the start tab must have reported, hence more than one message.
    // This has to be an ASSERT, because last() on an empty list is undefined.
    ASSERT_GT(shown.size(), 1);
    EXPECT_EQ(shown.last(), QString(app::kConnectProblem));
    for (qsizetype i = 0; i + 1 < shown.size(); ++i) EXPECT_EQ(shown[i], QString(app::kConnectIssue)) << i;
    EXPECT_EQ(frontPage(window), app::EstimatePage);
    EXPECT_TRUE(app::state().taxSwitch());
    EXPECT_TRUE(window->isVisible());

    QFile file(db::databaseFilePath());
    // A database engine may create a missing file when it connects. Here the file must exist
    // afterwards only if the test itself put it there, and the text below must come back byte for
    // byte.
    EXPECT_EQ(file.exists(), textInPlace);
    if (textInPlace) {
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), text);
    }
    // The listing also catches side files, such as a journal, that a failed connection could leave
    // next to the database.
    EXPECT_EQ(QDir(db::dataFolderPath()).entryList(QDir::Files),
              textInPlace ? QStringList{"CobaltquillDatabase.rsd"} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(MissingOrText, UnreadableDatabase, ::testing::Bool());

TEST(MainWindowOpening, AccessorReturnsTheOpenWindowWithoutReloading) {
    createCompanyDatabase(6);
    MainWindow* first = MainWindow::instance();
    // The window opened on the Reports page, so moving to Customers and marking the estimate as
    // unsaved gives two pieces of state that a reload would overwrite. Both must survive the
    // second call of instance().
    first->tabPanel(app::kTabPanelName)->setValue(app::CustomersPage);
    app::state().setUnsavedChanges(Document::Estimate, true);
    EXPECT_EQ(MainWindow::instance(), first);
    EXPECT_EQ(frontPage(first), app::CustomersPage);
    EXPECT_TRUE(app::state().hasUnsavedChanges(Document::Estimate));
}

TEST(MainWindowOpening, DateFieldsStartWithToday) {
    MainWindow* window = MainWindow::instance();
    const QString today = platform::ShortDate(QDate::currentDate());
    EXPECT_EQ(window->edit("txtDate")->text(), today);
    EXPECT_EQ(window->edit("estDate")->text(), today);
}

TEST(MainWindowView, ShowsClosesAndRefreshesThroughTheOneWindow) {
    // The wiring comes first because it registers the view that app::state().mainWindow() hands
    // out on the next line.
    mainwindow::wireApplication();
    app::MainWindowView* view = app::state().mainWindow();
    ASSERT_NE(view, nullptr);
    view->close();  // none open: nothing is created to be closed
    // ifOpen() looks without creating. Asking through instance() would open a window and defeat
    // the check.
    EXPECT_EQ(platform::SingleWindow<MainWindow>::ifOpen(), nullptr);
    view->show();
    MainWindow* shown = platform::SingleWindow<MainWindow>::ifOpen();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    // The database is created after the window was shown without one, so the silent refresh below
    // shows that the pages connect anew at each refresh and do not depend on what was there at
    // opening.
    createCompanyDatabase(std::nullopt);
    view->refreshAllPages();
    EXPECT_TRUE(recorder().shown.isEmpty()) << recorder().shown.join(" | ").toStdString();
    view->close();
    EXPECT_FALSE(shown->isVisible());
}

// ---- Activation ----

struct ActivationCase {
    const char* status;
    const char* customer;
    // The row chosen in the status popup decides the outcome: for an invoice, row 0 enables both
    // popups and row 2 leaves them disabled; for an estimate, row 1 already leaves them disabled.
    int statusIndex;
    bool enabledAfter;
};

class Activation : public ::testing::TestWithParam<ActivationCase> {};

TEST_P(Activation, EnablesTheStatusAndCustomerOfAnOpenDocumentOnly) {
    MainWindow* window = openInFront();
    auto* status = window->popup(GetParam().status);
    auto* customer = window->popup(GetParam().customer);
    // The status is chosen before both popups are disabled, so whatever a change of selection does
    // to them, they start out disabled. If they are enabled at the end, the activation did it.
    status->setListIndex(GetParam().statusIndex);
    status->setEnabled(false);
    customer->setEnabled(false);

    // A window over the main window and the main window count as active together: wait for
    // the focus itself to move.
    QWidget other;
    platform::showInFront(&other);
    ASSERT_TRUE(QTest::qWaitFor([&other] { return QApplication::activeWindow() == &other; },
                                testing_support::kEventWaitMs));
    // Coming back from the other window is the activation under test. The popups are read only
    // after the active window has really changed, since the window system may deliver that late.
    platform::showInFront(window);
    ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; },
                                testing_support::kEventWaitMs));

    EXPECT_EQ(status->isEnabled(), GetParam().enabledAfter);
    EXPECT_EQ(customer->isEnabled(), GetParam().enabledAfter);
}

INSTANTIATE_TEST_SUITE_P(StatusPopups, Activation,
                         ::testing::Values(ActivationCase{"popStatus", "customer", 0, true},
                                           ActivationCase{"popStatus", "customer", 2, false},
                                           ActivationCase{"estStatus", "estCustomer", 0, true},
                                           ActivationCase{"estStatus", "estCustomer", 1, false}));

// ---- Lists ----

TEST(MainWindowLists, EvenRowsOfEveryPageListAreTinted) {
    MainWindow* window = MainWindow::instance();
    for (const char* name : {"invoiceList", "estimateList", "customerListBox", "projectList", "ttJobList",
                             "inventoryListBox", "serviceListBox"}) {
        SCOPED_TRACE(name);
        platform::Listbox* list = window->list(name);
        // Five rows give both kinds: counted from 0, rows 0, 2 and 4 must be tinted and rows 1 and
        // 3 must not. Two columns are looked at so that a tint on the first cell alone does not
        // pass.
        for (int row = 0; row < 5; ++row) list->addRow(QStringList{QString::number(row), "cell"});
        for (int row = 0; row < 5; ++row) {
            for (int column : {0, 1}) {
                if (row % 2 == 0)
                    EXPECT_EQ(list->cellBackground(row, column), kTint) << row;
                else
                    EXPECT_NE(list->cellBackground(row, column), kTint) << row;
            }
        }
    }
}

TEST(MainWindowLists, OpenHandlersSetTheColumnAlignments) {
    MainWindow* window = MainWindow::instance();
    const std::pair<const char*, std::vector<int>> lists[] = {
        {"invoiceList", {1, 2, 2, 1, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0}},
        {"estimateList", {1, 2, 2, 1, 3, 3, 3, 3, 0, 0, 0, 0}},
        {"inventoryListBox", {2, 1, 1, 1, 3, 3, 3}},
        {"serviceListBox", {2, 1, 1, 2, 3, 3}},
        {"ttJobList", {1, 1, 2, 2, 2, 2, 3}},
        {"customerListBox", {0, 0, 0, 0, 0}},
        {"projectList", {0, 0, 0, 0}},
    };
    for (const auto& [name, alignments] : lists) {
        platform::Listbox* list = window->list(name);
        // The loop below indexes the expected alignments by the list's own column number. Without
        // this stop, a list with more columns than expected would read past the end of the vector:
        // invoiceList must have exactly 14.
        ASSERT_EQ(list->columnCount(), int(alignments.size())) << name;
        for (int column = 0; column < list->columnCount(); ++column)
            EXPECT_EQ(list->columnAlignment(column), alignments[column]) << name << " column " << column;
    }
}

// ---- Numeric fields ----

struct ColouringCase {
    const char* field;
    const char* red;    // rejected by the field's validator
    const char* white;  // accepted by it, and rejected by at least one of the other two
    bool typedOnly = false;  // a figure the program sets into it is not judged: only typing is
};

// The two texts of a case together single out the validator. For example, txtTaxRate must reject
// "1.5", which validateDouble accepts, and accept "0.06", which validateInteger rejects, so a
// field bound to either of those would fail one of the checks.
TEST(MainWindowFields, EachNumericFieldColoursWithItsOwnValidator) {
    // "1.5" passes only validateDouble, "0.06" fails only validateInteger, "012" passes all.
    const ColouringCase cases[] = {
        {"txtPO", "1.5", "012"},          {"txtPrice", "1.2.3", "1.5"},     {"txtQuantity", "1.2.3", "1.5"},
        {"txtDiscount", "1.2.3", "1.5"},  {"txtTaxRate", "1.5", "0.06"},    {"estPrice", "1.2.3", "1.5"},
        {"estQuantity", "1.2.3", "1.5"},  {"estDiscount", "1.2.3", "1.5"},  {"estTaxRate", "1.5", "0.06"},
        {"txtPrimaryTax", "1.5", "0.06"}, {"ttRate", "1.2.3", "1.5"},       {"txtUnitCost", "12a", "1.5"},
        {"txtUnitPrice", "12a", "1.5"},   {"txtInStock", "12a", "1.5", true}, {"txtServiceCost", "12a", "1.5"},
        {"txtServicePrice", "12a", "1.5"},
    };
    MainWindow* window = MainWindow::instance();
    for (const ColouringCase& check : cases) {
        SCOPED_TRACE(check.field);
        platform::EditField* field = window->edit(check.field);
        // Setting the text from the program is enough for most fields. For txtInStock the text
        // goes in as keystrokes, because a value set by the program leaves its colour alone.
        const auto put = [&](const char* text) {
            if (check.typedOnly) testing_support::type(field, text);
            else field->setText(text);
        };
        put(check.red);
        EXPECT_EQ(field->backColor(), kRed);
        put(check.white);
        EXPECT_EQ(field->backColor(), kWhite);
        // The field is made red again first. The accepted text had left it white, so clearing it
        // from there would prove nothing about empty text.
        put(check.red);
        put("");
        EXPECT_EQ(field->backColor(), kWhite);
    }
}

TEST(MainWindowFields, CurrencyFormatWithAndWithoutDollarSign) {
    EXPECT_EQ(MainWindow::formatCurrency(1234.5, true), "$1,234.50");
    EXPECT_EQ(MainWindow::formatCurrency(1234.5, false), "1,234.50");
    // An amount below one has no zero before the decimal point, so 0.5 reads "$.50", while two
    // decimals are still filled in.
    EXPECT_EQ(MainWindow::formatCurrency(0.5, true), "$.50");
}

// ---- Menus ----

TEST(MainWindowMenus, ShortcutsReachTheirCommandsWhileTheWindowIsInFront) {
    MainWindow* window = openInFront();
    QStringList& opened = recordCommands();

    // R carries two shortcuts that differ only by Shift: with it the register opens, without it
    // the Reports page comes to the front. Both are pressed in this test so that neither can take
    // the other's place.
    testing_support::press(window, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    testing_support::press(window, Qt::Key_Semicolon, Qt::ControlModifier);
    testing_support::press(window, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(opened, QStringList({"ShowReportRegister", "ShowPreferences", "ShowGoToInvoice"}));

    // The three commands before must have left the page alone, otherwise the change to Reports
    // below would not be due to the last shortcut.
    EXPECT_EQ(frontPage(window), app::EstimatePage);
    testing_support::press(window, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(frontPage(window), app::ReportsPage);
    EXPECT_EQ(opened.size(), 3);  // Report Chooser opens nothing
}

TEST(MainWindowMenus, ToolsAndReportsItemsOpenTheirWindows) {
    // The register can be reached from two items, menuRegister and menuInvoiceRegister, and both
    // must run the same command.
    const std::pair<const char*, const char*> items[] = {
        {"menuGoTo", "ShowGoToInvoice"},
        {"menuReactivateInventory", "ShowReactivateInventory"},
        {"menuReactivateService", "ShowReactivateService"},
        {"menuBackupData", "ShowBackupWindow"},
        {"menuRestoreData", "ShowRestoreWindow"},
        {"menuRegister", "ShowReportRegister"},
        {"menuInvoiceRegister", "ShowReportRegister"},
        {"menuCustomerList", "ShowReportCustomerList"},
        {"menuCustomerByLocation", "ShowReportCustomerByLocation"},
        {"menuCustomerStatement", "ShowReportStatement"},
        {"menuEstimateList", "ShowReportEstimateList"},
        {"menuInvoicedEstimates", "ShowReportInvoicedEstimates"},
        {"menuOpenInvoices", "ShowReportOpenInvoices"},
        {"menuPaidInvoices", "ShowReportPaidInvoices"},
        {"menuVoidInvoices", "ShowReportVoidInvoices"},
        {"menuInStock", "ShowReportInStock"},
        {"menuInventoryMovement", "ShowReportInventoryMovement"},
        {"menuPreferences", "ShowPreferences"},
        {"aboutCobaltquill", "ShowAboutBox"},
    };
    MainWindow* window = openInFront();
    QStringList& opened = recordCommands();
    platform::MenuRouter& router = platform::MenuRouter::instance();
    for (const auto& [item, expected] : items) {
        SCOPED_TRACE(item);
        // The enabled state of an item is worked out by this call, so it has to run before
        // isEnabled() is read and before the action is triggered.
        router.updateEnabling();
        QAction* action = menuAction(window, item);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isEnabled());
        // With the notes cleared for each item, the comparison below also fails when a trigger
        // runs a second command or the same one twice.
        opened.clear();
        action->trigger();
        EXPECT_EQ(opened, QStringList{expected});
    }
    EXPECT_EQ(frontPage(window), app::EstimatePage);
}

TEST(MainWindowMenus, NamesWithoutAnItemAreStillAnsweredByTheWindow) {
    const std::pair<const char*, const char*> names[] = {
        {"menuCheck", "ShowReportCheck"},         {"menuCash", "ShowReportCash"},
        {"menuDebit", "ShowReportDebit"},         {"menuDeposit", "ShowReportDeposit"},
        {"menuByProduct", "ShowReportByProduct"}, {"menuExpenditures", "ShowReportExpenditures"},
    };
    MainWindow* window = openInFront();
    QStringList& opened = recordCommands();
    platform::MenuRouter& router = platform::MenuRouter::instance();
    for (const auto& [name, expected] : names) {
        // These names have no entry in the menu bar, so they cannot be triggered through an
        // action. The router must still find a handler for them in the window, and choose()
        // returns true when one answered.
        EXPECT_EQ(menuAction(window, name), nullptr) << name;
        opened.clear();
        EXPECT_TRUE(router.choose(name)) << name;
        EXPECT_EQ(opened, QStringList{expected}) << name;
    }
    // For this name only the answer is checked, not a command.
    EXPECT_TRUE(router.choose("menuReactivateCustomer"));
}

TEST(MainWindowMenus, EnableHandlerKeepsHelpAndTheWindowItemsChoosable) {
    openInFront();
    platform::MenuRouter& router = platform::MenuRouter::instance();
    router.updateEnabling();
    for (const char* item : {"menuPreferences", "aboutCobaltquill", "closeWindow", "menuSelectHelp", "EditCut",
                             "menuChooseReports", "menuCustomerReports"})
        EXPECT_TRUE(router.isEnabled(item)) << item;
}

TEST(MainWindowMenus, EditItemsActOnTheFocusedField) {
    MainWindow* window = openInFront();
    // The page is brought to the front before the field gets the focus, because a field on a
    // hidden page cannot receive typing. The Edit commands act on whichever field has the focus.
    window->tabPanel(app::kTabPanelName)->setValue(app::InvoicePage);
    platform::EditField* field = window->edit("txtDescription");
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, testing_support::kEventWaitMs));
    testing_support::type(field, "Blue ink");
    platform::MenuRouter& router = platform::MenuRouter::instance();

    // The arguments are start and length: 5 and 3 select "ink" in "Blue ink", so the cut leaves
    // "Blue " with its trailing space. The cursor stays there, and the paste restores the full
    // text.
    field->setSelection(5, 3);
    ASSERT_TRUE(router.choose("EditCut"));
    EXPECT_EQ(field->text(), "Blue ");
    EXPECT_EQ(QApplication::clipboard()->text(), "ink");
    ASSERT_TRUE(router.choose("EditPaste"));
    EXPECT_EQ(field->text(), "Blue ink");
    field->setSelection(0, 4);
    ASSERT_TRUE(router.choose("EditCopy"));
    EXPECT_EQ(QApplication::clipboard()->text(), "Blue");
    // Copying leaves the text and the selection as they were, so Clear now removes "Blue". The
    // undo after it takes back just that one step.
    ASSERT_TRUE(router.choose("EditClear"));
    EXPECT_EQ(field->text(), " ink");
    ASSERT_TRUE(router.choose("EditUndo"));
    EXPECT_EQ(field->text(), "Blue ink");
}

TEST(MainWindowMenus, EditPasteKeepsToTheFieldsLimit) {
    MainWindow* window = openInFront();
    window->tabPanel(app::kTabPanelName)->setValue(app::InvoicePage);
    platform::EditField* field = window->edit("txtDescription");  // LimitText 41
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, testing_support::kEventWaitMs));
    testing_support::type(field, "Pens: ");
    QApplication::clipboard()->setText(QString(60, 'x'));
    ASSERT_TRUE(platform::MenuRouter::instance().choose("EditPaste"));
    // The six characters already typed leave room for 41 - 6 = 35 of the 60 on the clipboard. The
    // paste is shortened to fit and not refused.
    EXPECT_EQ(field->text(), "Pens: " + QString(35, 'x'));
}

TEST(MainWindowMenus, CloseAsksAboutUnsavedWorkAndANewWindowStartsClean) {
    MainWindow* window = openInFront();
    app::state().setUnsavedChanges(Document::Invoice, true);
    app::state().setUnsavedChanges(Document::Estimate, true);
    // A QPointer turns null when its object is destroyed, so it can tell a window that is only
    // closing from one that is gone. A plain pointer would show no difference.
    QPointer<MainWindow> closing = window;
    ASSERT_TRUE(platform::MenuRouter::instance().choose("closeWindow"));
    EXPECT_FALSE(closing.isNull());
    // The questions come one after the other, the invoice first. The window must still exist while
    // they are open, and answering No to the first leads on to the one about the estimate.
    ASSERT_NE(invoices::confirmSaveInvoice::ifOpen(), nullptr);
    testing_support::click(invoices::confirmSaveInvoice::ifOpen(), "saveNo");
    ASSERT_NE(estimates::confirmSaveEstimate::ifOpen(), nullptr);
    testing_support::click(estimates::confirmSaveEstimate::ifOpen(), "saveNo");
    EXPECT_TRUE(recorder().shown.isEmpty());
    // A deferred deletion normally waits for the event loop, which does not run between these
    // lines. Delivering the pending deletions by hand makes the window really go away, so that the
    // next instance() builds a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    MainWindow::instance();
    // The flags live in the shared application state and not in the window, so a new window has to
    // reset them itself when it opens.
    EXPECT_FALSE(app::state().hasUnsavedChanges(Document::Invoice));
    EXPECT_FALSE(app::state().hasUnsavedChanges(Document::Estimate));
}

TEST(MainWindowMenus, HelpLooksBesideTheExecutableNotInTheWorkingFolder) {
    // A guide in the working folder must not be taken for the one beside the program.
    const QString workingFolder = testing_support::dataHome();
    ASSERT_TRUE(QDir(workingFolder).mkpath("Help"));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(workingFolder));
    // The test makes sense only if no guide stands beside the executable. If there were one, Help
    // would be right to open it and no message would be due.
    ASSERT_FALSE(QDir(QCoreApplication::applicationDirPath()).exists("Help"));

    openInFront();
    platform::MenuRouter::instance().updateEnabling();
    EXPECT_TRUE(platform::MenuRouter::instance().choose("menuSelectHelp"));
    // The working folder belongs to the whole process, so it is put back before the results are
    // checked and later tests do not inherit it.
    QDir::setCurrent(previous);
    EXPECT_EQ(recorder().beeps, 1);
    EXPECT_EQ(recorder().shown, QStringList{"The \"Help\" folder is missing! This folder must remain in the same "
                                            "directory as the application."});
}

TEST(HelpScripts, ReachPagesAndWindowsByTheirNames) {
    MainWindow* window = MainWindow::instance();
    QStringList& opened = recordCommands();
    // Help scripts name their targets as text, so an unknown name has to come back as false and
    // not raise an error: "Payroll" is no tab, and "MainWindow" is not a window they may open.
    help::ScriptFacade& facade = mainwindow::helpScriptFacade();
    EXPECT_TRUE(facade.selectTab("Customers"));
    EXPECT_EQ(frontPage(window), app::CustomersPage);
    EXPECT_FALSE(facade.selectTab("Payroll"));
    // The Report Chooser is the Reports page of the main window and has no window of its own. It
    // therefore succeeds by changing the page and adds nothing to the noted commands.
    EXPECT_TRUE(facade.openWindow("Report Chooser"));
    EXPECT_EQ(frontPage(window), app::ReportsPage);
    EXPECT_TRUE(facade.openWindow("Preferences"));
    EXPECT_TRUE(facade.openWindow("Register"));
    EXPECT_FALSE(facade.openWindow("MainWindow"));
    EXPECT_EQ(opened, QStringList({"ShowPreferences", "ShowReportRegister"}));
}

// ---- Reports page ----

TEST(ReportsPage, EachButtonOpensItsReportWindow) {
    const std::pair<const char*, const char*> buttons[] = {
        {"BevelButton22", "ShowReportEstimateList"},  {"BevelButton28", "ShowReportInvoicedEstimates"},
        {"BevelButton27", "ShowReportRegister"},      {"BevelButton26", "ShowReportOpenInvoices"},
        {"BevelButton25", "ShowReportPaidInvoices"},  {"BevelButton23", "ShowReportSalesTax"},
        {"BevelButton1", "ShowReportInStock"},        {"BevelButton29", "ShowReportInventoryMovement"},
        {"BevelButton30", "ShowReportCustomerList"},  {"BevelButton31", "ShowReportCustomerByLocation"},
        {"BevelButton32", "ShowReportStatement"},
    };
    MainWindow* window = openInFront();
    // The buttons can be clicked only while their page is in front. None of the reports may change
    // that page, which is checked after the last click.
    window->tabPanel(app::kTabPanelName)->setValue(app::ReportsPage);
    QStringList& opened = recordCommands();
    for (const auto& [button, expected] : buttons) {
        opened.clear();
        testing_support::click(window, button);
        EXPECT_EQ(opened, QStringList{expected}) << button;
    }
    EXPECT_EQ(frontPage(window), app::ReportsPage);
}

TEST(DocumentButtons, PaymentAndPrintStartTheirCommands) {
    const std::tuple<int, const char*, const char*> buttons[] = {
        {app::InvoicePage, "paymentButton", "ShowPayments"},
        {app::InvoicePage, "PushButton9", "PrintInvoice"},
        {app::EstimatePage, "PushButton16", "PrintEstimate"},
    };
    MainWindow* window = openInFront();
    QStringList& ran = recordCommands();
    for (const auto& [page, button, expected] : buttons) {
        window->tabPanel(app::kTabPanelName)->setValue(page);
        ran.clear();
        testing_support::click(window, button);
        EXPECT_EQ(ran, QStringList{expected}) << button;
    }
}

// ---- Return and Escape ----

struct KeyCase {
    int page;
    const char* focused;  // a field of that page, or nullptr for the window itself
    Qt::Key key;
    const char* expected;  // handler that must run, or nullptr for none
};

class FrontPageKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FrontPageKeys, PressTheDefaultOrCancelButtonOfThePageInFrontOnly) {
    MainWindow* window = openInFront();
    QStringList pressed;
    // The handlers are replaced by notes, so no key press saves or cancels anything.
    // customerEdit_Action is expected by no case; it is listed so that a key reaching it by
    // mistake shows up.
    for (const char* handler : {"invoiceAddItem_Action", "estimateAddItem_Action", "customerSave_Action",
                                "customerEdit_Action", "PushButton3_Action", "itemAdd_Action", "itemCancel_Action",
                                "serviceAdd_Action", "serviceCancel_Action"})
        window->on(handler, [&pressed, handler] { pressed << handler; });
    window->tabPanel(app::kTabPanelName)->setValue(GetParam().page);
    // Without a field the key goes to the window itself, which shows that the page's button is
    // found even when no field has the focus.
    QWidget* target = GetParam().focused ? window->control(GetParam().focused) : window;
    target->setFocus();
    testing_support::press(target, GetParam().key);
    // The whole list is compared, so a key that also presses a button of a page behind, or presses
    // one twice, fails as well. A case with no expected handler needs an empty list.
    EXPECT_EQ(pressed, GetParam().expected ? QStringList{GetParam().expected} : QStringList{});
}

// Return and Enter, the key of the number pad, are different keys in Qt, and the Estimate case
// covers the second. Escape does nothing on the Invoice page, and Return does nothing on the
// Reports page.
INSTANTIATE_TEST_SUITE_P(
    Pages, FrontPageKeys,
    ::testing::Values(KeyCase{app::InvoicePage, "txtCode", Qt::Key_Return, "invoiceAddItem_Action"},
                      KeyCase{app::InvoicePage, "txtCode", Qt::Key_Escape, nullptr},
                      KeyCase{app::EstimatePage, "estCode", Qt::Key_Enter, "estimateAddItem_Action"},
                      KeyCase{app::CustomersPage, "txtCustomerCompany", Qt::Key_Return, "customerSave_Action"},
                      KeyCase{app::CustomersPage, "txtCustomerCompany", Qt::Key_Escape, "PushButton3_Action"},
                      KeyCase{app::InventoryPage, "txtItemID", Qt::Key_Return, "itemAdd_Action"},
                      KeyCase{app::InventoryPage, nullptr, Qt::Key_Escape, "itemCancel_Action"},
                      KeyCase{app::ServicesPage, "txtServiceID", Qt::Key_Return, "serviceAdd_Action"},
                      KeyCase{app::ServicesPage, "txtServiceID", Qt::Key_Escape, "serviceCancel_Action"},
                      KeyCase{app::ReportsPage, nullptr, Qt::Key_Return, nullptr}));

}  // namespace
