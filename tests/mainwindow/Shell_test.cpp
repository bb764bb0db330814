// The main window as a whole: what its opening loads, the start tab, the row tint, the
// colouring of numeric fields, the menu commands and the keyboard on the page in front.
#include "TestEnvironment.h"
#include "app/MainWindowLink.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "app/TaxSwitch.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/HelpScriptFacade.h"
#include "mainwindow/MainWindowAccess.h"
#include "mainwindow/tables/TabPanelTable.h"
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

using mainwindow::MainWindow;
using mainwindow::WindowOpeners;
using testing_support::recorder;

const QColor kTint(237, 243, 254);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

// A data folder with a database of every table and the one company row.
void createCompanyDatabase(std::optional<int> tabPreference) {
    ASSERT_TRUE(QDir().mkpath(db::dataFolderPath()));
    db::Connection connection;
    ASSERT_TRUE(connection.createDatabaseFile());
    for (const db::SchemaStatement& statement : db::schemaStatements())
        ASSERT_TRUE(connection.execute(statement.sql)) << statement.table.toStdString();
    db::Record company;
    company.integerColumn("companyID", 1);
    company.column("companyName", "Quill Works");
    if (tabPreference) company.integerColumn("tabPreference", *tabPreference);
    ASSERT_TRUE(connection.insertRecord("tblCompanyData", company));
}

MainWindow* openInFront() {
    MainWindow* window = MainWindow::instance();
    platform::showInFront(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return window;
}

int frontPage(MainWindow* window) { return window->tabPanel(mainwindow::kTabPanelName)->value(); }

// Replaces every opener by one that notes the name of its window.
QStringList& recordOpeners(MainWindow* window) {
    static QStringList opened;
    opened.clear();
    WindowOpeners& openers = window->windowOpeners();
    const std::pair<const char*, std::function<void()> WindowOpeners::*> all[] = {
        {"prefWindow", &WindowOpeners::prefWindow},
        {"aboutBox", &WindowOpeners::aboutBox},
        {"backupWindow", &WindowOpeners::backupWindow},
        {"restoreWindow", &WindowOpeners::restoreWindow},
        {"goToInvoice", &WindowOpeners::goToInvoice},
        {"confirmReactivateInventory", &WindowOpeners::confirmReactivateInventory},
        {"confirmReactivateService", &WindowOpeners::confirmReactivateService},
        {"reportRegister", &WindowOpeners::reportRegister},
        {"reportEstimateList", &WindowOpeners::reportEstimateList},
        {"reportInvoicedEstimates", &WindowOpeners::reportInvoicedEstimates},
        {"reportOpenInvoices", &WindowOpeners::reportOpenInvoices},
        {"reportPaidInvoices", &WindowOpeners::reportPaidInvoices},
        {"reportVoidInvoices", &WindowOpeners::reportVoidInvoices},
        {"reportSalesTax", &WindowOpeners::reportSalesTax},
        {"reportCustomerList", &WindowOpeners::reportCustomerList},
        {"reportCustomerByLocation", &WindowOpeners::reportCustomerByLocation},
        {"reportStatement", &WindowOpeners::reportStatement},
        {"reportInStock", &WindowOpeners::reportInStock},
        {"reportInventoryMovement", &WindowOpeners::reportInventoryMovement},
        {"reportCheck", &WindowOpeners::reportCheck},
        {"reportCash", &WindowOpeners::reportCash},
        {"reportDebit", &WindowOpeners::reportDebit},
        {"reportDeposit", &WindowOpeners::reportDeposit},
        {"reportByProduct", &WindowOpeners::reportByProduct},
        {"reportExpenditures", &WindowOpeners::reportExpenditures},
    };
    for (const auto& [name, opener] : all) openers.*opener = [name] { opened << name; };
    return opened;
}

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
    createCompanyDatabase(GetParam().tabPreference);
    MainWindow* window = MainWindow::instance();
    EXPECT_EQ(frontPage(window), GetParam().expectedPage);
    EXPECT_TRUE(recorder().shown.isEmpty()) << recorder().shown.join(" | ").toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(app::taxSwitch);
}

INSTANTIATE_TEST_SUITE_P(Preferences, StartTab,
                         ::testing::Values(StartTabCase{std::nullopt, mainwindow::EstimatePage},
                                           StartTabCase{1, mainwindow::InvoicePage},
                                           StartTabCase{6, mainwindow::ReportsPage}));

TEST(MainWindowOpening, FirstRunLoadsNothingAndShowsTheEstimatePage) {
    app::taxSwitch = false;
    MainWindow* window = MainWindow::instance();
    EXPECT_FALSE(db::dataFolderExists());
    EXPECT_EQ(frontPage(window), mainwindow::EstimatePage);
    EXPECT_TRUE(recorder().shown.isEmpty());
    EXPECT_TRUE(app::taxSwitch);
    EXPECT_EQ(window->windowTitle(), "Cobaltquill 1.0");
    EXPECT_EQ(window->content()->size(), QSize(735, 650));
    EXPECT_EQ(window->list("customerListBox")->listCount(), 0);
    EXPECT_FALSE(window->dirty);
}

// The data folder is there but its database file is missing, or text stands in its place.
class UnreadableDatabase : public ::testing::TestWithParam<bool> {};

TEST_P(UnreadableDatabase, EachRefreshReportsItsConnectionAndNothingIsWritten) {
    ASSERT_TRUE(QDir().mkpath(db::dataFolderPath()));
    const bool textInPlace = GetParam();
    const QByteArray text(100, 'x');
    if (textInPlace) {
        QFile file(db::databaseFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    app::taxSwitch = false;
    MainWindow* window = MainWindow::instance();
    // The page refreshes report first, each with its own message; the start tab's comes last.
    const QStringList shown = recorder().shown;
    ASSERT_GT(shown.size(), 1);
    EXPECT_EQ(shown.last(), QString(db::kConnectProblem));
    for (qsizetype i = 0; i + 1 < shown.size(); ++i) EXPECT_EQ(shown[i], QString(db::kConnectIssue)) << i;
    EXPECT_EQ(frontPage(window), mainwindow::EstimatePage);
    EXPECT_TRUE(app::taxSwitch);
    EXPECT_TRUE(window->isVisible());

    QFile file(db::databaseFilePath());
    EXPECT_EQ(file.exists(), textInPlace);
    if (textInPlace) {
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), text);
    }
    EXPECT_EQ(QDir(db::dataFolderPath()).entryList(QDir::Files),
              textInPlace ? QStringList{"CobaltquillDatabase.rsd"} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(MissingOrText, UnreadableDatabase, ::testing::Bool());

TEST(MainWindowOpening, AccessorReturnsTheOpenWindowWithoutReloading) {
    createCompanyDatabase(6);
    MainWindow* first = MainWindow::instance();
    first->tabPanel(mainwindow::kTabPanelName)->setValue(mainwindow::CustomersPage);
    first->dirty = true;
    EXPECT_EQ(MainWindow::instance(), first);
    EXPECT_EQ(frontPage(first), mainwindow::CustomersPage);
}

TEST(MainWindowOpening, DateFieldsStartWithToday) {
    MainWindow* window = MainWindow::instance();
    const QString today = platform::ShortDate(QDate::currentDate());
    EXPECT_EQ(window->edit("txtDate")->text(), today);
    EXPECT_EQ(window->edit("estDate")->text(), today);
}

TEST(MainWindowLink, ShowsClosesAndRefreshesThroughTheOneWindow) {
    mainwindow::installMainWindowLink();
    app::MainWindowLink* link = app::mainWindowLink();
    ASSERT_NE(link, nullptr);
    link->closeMainWindow();  // none open: nothing is created to be closed
    EXPECT_EQ(platform::SingleWindow<MainWindow>::ifOpen(), nullptr);
    QWidget* shown = link->showMainWindow();
    EXPECT_EQ(shown, MainWindow::instance());
    EXPECT_TRUE(shown->isVisible());
    createCompanyDatabase(std::nullopt);
    link->refreshAfterDatabaseCreation();
    EXPECT_TRUE(recorder().shown.isEmpty()) << recorder().shown.join(" | ").toStdString();
    link->closeMainWindow();
    EXPECT_FALSE(shown->isVisible());
    app::setMainWindowLink(nullptr);
}

// ---- Activation ----

struct ActivationCase {
    const char* status;
    const char* customer;
    int statusIndex;
    bool enabledAfter;
};

class Activation : public ::testing::TestWithParam<ActivationCase> {};

TEST_P(Activation, EnablesTheStatusAndCustomerOfAnOpenDocumentOnly) {
    MainWindow* window = openInFront();
    auto* status = window->popup(GetParam().status);
    auto* customer = window->popup(GetParam().customer);
    status->setListIndex(GetParam().statusIndex);
    status->setEnabled(false);
    customer->setEnabled(false);

    // A window over the main window and the main window count as active together: wait for
    // the focus itself to move.
    QWidget other;
    platform::showInFront(&other);
    ASSERT_TRUE(QTest::qWaitFor([&other] { return QApplication::activeWindow() == &other; }));
    platform::showInFront(window);
    ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));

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
};

TEST(MainWindowFields, EachNumericFieldColoursWithItsOwnValidator) {
    // "1.5" passes only validateDouble, "0.06" fails only validateInteger, "012" passes all.
    const ColouringCase cases[] = {
        {"txtPO", "1.5", "012"},          {"txtPrice", "1.2.3", "1.5"},     {"txtQuantity", "1.2.3", "1.5"},
        {"txtDiscount", "1.2.3", "1.5"},  {"txtTaxRate", "1.5", "0.06"},    {"estPrice", "1.2.3", "1.5"},
        {"estQuantity", "1.2.3", "1.5"},  {"estDiscount", "1.2.3", "1.5"},  {"estTaxRate", "1.5", "0.06"},
        {"txtPrimaryTax", "1.5", "0.06"}, {"ttRate", "1.2.3", "1.5"},       {"txtUnitCost", "12a", "1.5"},
        {"txtUnitPrice", "12a", "1.5"},   {"txtInStock", "12a", "1.5"},     {"txtServiceCost", "12a", "1.5"},
        {"txtServicePrice", "12a", "1.5"},
    };
    MainWindow* window = MainWindow::instance();
    for (const ColouringCase& check : cases) {
        SCOPED_TRACE(check.field);
        platform::EditField* field = window->edit(check.field);
        field->setText(check.red);
        EXPECT_EQ(field->backColor(), kRed);
        field->setText(check.white);
        EXPECT_EQ(field->backColor(), kWhite);
        field->setText(check.red);
        field->setText("");
        EXPECT_EQ(field->backColor(), kWhite);
    }
}

TEST(MainWindowFields, CurrencyFormatWithAndWithoutDollarSign) {
    EXPECT_EQ(MainWindow::formatCurrency(1234.5, true), "$1,234.50");
    EXPECT_EQ(MainWindow::formatCurrency(1234.5, false), "1,234.50");
    EXPECT_EQ(MainWindow::formatCurrency(0.5, true), "$.50");
}

// ---- Menus ----

TEST(MainWindowMenus, ShortcutsReachTheirCommandsWhileTheWindowIsInFront) {
    MainWindow* window = openInFront();
    QStringList& opened = recordOpeners(window);

    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(window, Qt::Key_Semicolon, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(opened, QStringList({"reportRegister", "prefWindow", "goToInvoice"}));

    EXPECT_EQ(frontPage(window), mainwindow::EstimatePage);
    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(frontPage(window), mainwindow::ReportsPage);
    EXPECT_EQ(opened.size(), 3);  // Report Chooser opens nothing
}

TEST(MainWindowMenus, ToolsAndReportsItemsOpenTheirWindows) {
    const std::pair<const char*, const char*> items[] = {
        {"menuGoTo", "goToInvoice"},
        {"menuReactivateInventory", "confirmReactivateInventory"},
        {"menuReactivateService", "confirmReactivateService"},
        {"menuBackupData", "backupWindow"},
        {"menuRestoreData", "restoreWindow"},
        {"menuRegister", "reportRegister"},
        {"menuInvoiceRegister", "reportRegister"},
        {"menuCustomerList", "reportCustomerList"},
        {"menuCustomerByLocation", "reportCustomerByLocation"},
        {"menuCustomerStatement", "reportStatement"},
        {"menuEstimateList", "reportEstimateList"},
        {"menuInvoicedEstimates", "reportInvoicedEstimates"},
        {"menuOpenInvoices", "reportOpenInvoices"},
        {"menuPaidInvoices", "reportPaidInvoices"},
        {"menuVoidInvoices", "reportVoidInvoices"},
        {"menuInStock", "reportInStock"},
        {"menuInventoryMovement", "reportInventoryMovement"},
        {"menuPreferences", "prefWindow"},
        {"aboutCobaltquill", "aboutBox"},
    };
    MainWindow* window = openInFront();
    QStringList& opened = recordOpeners(window);
    platform::MenuRouter& router = platform::MenuRouter::instance();
    for (const auto& [item, expected] : items) {
        SCOPED_TRACE(item);
        router.updateEnabling();
        QAction* action = menuAction(window, item);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isEnabled());
        opened.clear();
        action->trigger();
        EXPECT_EQ(opened, QStringList{expected});
    }
    EXPECT_EQ(frontPage(window), mainwindow::EstimatePage);
}

TEST(MainWindowMenus, NamesWithoutAnItemAreStillAnsweredByTheWindow) {
    const std::pair<const char*, const char*> names[] = {
        {"menuCheck", "reportCheck"},         {"menuCash", "reportCash"},
        {"menuDebit", "reportDebit"},         {"menuDeposit", "reportDeposit"},
        {"menuByProduct", "reportByProduct"}, {"menuExpenditures", "reportExpenditures"},
    };
    MainWindow* window = openInFront();
    QStringList& opened = recordOpeners(window);
    platform::MenuRouter& router = platform::MenuRouter::instance();
    for (const auto& [name, expected] : names) {
        EXPECT_EQ(menuAction(window, name), nullptr) << name;
        opened.clear();
        EXPECT_TRUE(router.choose(name)) << name;
        EXPECT_EQ(opened, QStringList{expected}) << name;
    }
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
    window->tabPanel(mainwindow::kTabPanelName)->setValue(mainwindow::InvoicePage);
    platform::EditField* field = window->edit("txtDescription");
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClicks(field, "Blue ink");
    platform::MenuRouter& router = platform::MenuRouter::instance();

    field->setSelection(5, 3);
    ASSERT_TRUE(router.choose("EditCut"));
    EXPECT_EQ(field->text(), "Blue ");
    EXPECT_EQ(QApplication::clipboard()->text(), "ink");
    ASSERT_TRUE(router.choose("EditPaste"));
    EXPECT_EQ(field->text(), "Blue ink");
    field->setSelection(0, 4);
    ASSERT_TRUE(router.choose("EditCopy"));
    EXPECT_EQ(QApplication::clipboard()->text(), "Blue");
    ASSERT_TRUE(router.choose("EditClear"));
    EXPECT_EQ(field->text(), " ink");
    ASSERT_TRUE(router.choose("EditUndo"));
    EXPECT_EQ(field->text(), "Blue ink");
}

TEST(MainWindowMenus, EditPasteKeepsToTheFieldsLimit) {
    MainWindow* window = openInFront();
    window->tabPanel(mainwindow::kTabPanelName)->setValue(mainwindow::InvoicePage);
    platform::EditField* field = window->edit("txtDescription");  // LimitText 41
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClicks(field, "Pens: ");
    QApplication::clipboard()->setText(QString(60, 'x'));
    ASSERT_TRUE(platform::MenuRouter::instance().choose("EditPaste"));
    EXPECT_EQ(field->text(), "Pens: " + QString(35, 'x'));
}

TEST(MainWindowMenus, CloseDropsUnsavedWorkAndANewWindowStartsClean) {
    MainWindow* window = openInFront();
    window->dirty = true;
    QPointer<MainWindow> closing = window;
    ASSERT_TRUE(platform::MenuRouter::instance().choose("closeWindow"));
    EXPECT_TRUE(recorder().shown.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    MainWindow* fresh = MainWindow::instance();
    EXPECT_FALSE(fresh->dirty);
}

TEST(MainWindowMenus, HelpLooksBesideTheExecutableNotInTheWorkingFolder) {
    // A guide in the working folder must not be taken for the one beside the program.
    const QString workingFolder = testing_support::dataHome();
    ASSERT_TRUE(QDir(workingFolder).mkpath("Help"));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(workingFolder));
    ASSERT_FALSE(QDir(QCoreApplication::applicationDirPath()).exists("Help"));

    openInFront();
    platform::MenuRouter::instance().updateEnabling();
    EXPECT_TRUE(platform::MenuRouter::instance().choose("menuSelectHelp"));
    QDir::setCurrent(previous);
    EXPECT_EQ(recorder().beeps, 1);
    EXPECT_EQ(recorder().shown, QStringList{"The \"Help\" folder is missing! This folder must remain in the same "
                                            "directory as the application."});
}

TEST(HelpScripts, ReachPagesAndWindowsByTheirNames) {
    MainWindow* window = MainWindow::instance();
    QStringList& opened = recordOpeners(window);
    help::ScriptFacade& facade = mainwindow::helpScriptFacade();
    EXPECT_TRUE(facade.selectTab("Customers"));
    EXPECT_EQ(frontPage(window), mainwindow::CustomersPage);
    EXPECT_FALSE(facade.selectTab("Payroll"));
    EXPECT_TRUE(facade.openWindow("Report Chooser"));
    EXPECT_EQ(frontPage(window), mainwindow::ReportsPage);
    EXPECT_TRUE(facade.openWindow("Preferences"));
    EXPECT_TRUE(facade.openWindow("Register"));
    EXPECT_FALSE(facade.openWindow("MainWindow"));
    EXPECT_EQ(opened, QStringList({"prefWindow", "reportRegister"}));
}

// ---- Reports page ----

TEST(ReportsPage, EachButtonOpensItsReportWindow) {
    const std::pair<const char*, const char*> buttons[] = {
        {"BevelButton22", "reportEstimateList"},  {"BevelButton28", "reportInvoicedEstimates"},
        {"BevelButton27", "reportRegister"},      {"BevelButton26", "reportOpenInvoices"},
        {"BevelButton25", "reportPaidInvoices"},  {"BevelButton23", "reportSalesTax"},
        {"BevelButton1", "reportInStock"},        {"BevelButton29", "reportInventoryMovement"},
        {"BevelButton30", "reportCustomerList"},  {"BevelButton31", "reportCustomerByLocation"},
        {"BevelButton32", "reportStatement"},
    };
    MainWindow* window = openInFront();
    window->tabPanel(mainwindow::kTabPanelName)->setValue(mainwindow::ReportsPage);
    QStringList& opened = recordOpeners(window);
    for (const auto& [button, expected] : buttons) {
        opened.clear();
        QTest::mouseClick(window->bevel(button), Qt::LeftButton);
        EXPECT_EQ(opened, QStringList{expected}) << button;
    }
    EXPECT_EQ(frontPage(window), mainwindow::ReportsPage);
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
    for (const char* handler : {"invoiceAddItem_Action", "estimateAddItem_Action", "customerSave_Action",
                                "customerEdit_Action", "PushButton3_Action", "itemAdd_Action", "itemCancel_Action",
                                "serviceAdd_Action", "serviceCancel_Action"})
        window->on(handler, [&pressed, handler] { pressed << handler; });
    window->tabPanel(mainwindow::kTabPanelName)->setValue(GetParam().page);
    QWidget* target = GetParam().focused ? window->control(GetParam().focused) : window;
    target->setFocus();
    QTest::keyClick(target, GetParam().key);
    EXPECT_EQ(pressed, GetParam().expected ? QStringList{GetParam().expected} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Pages, FrontPageKeys,
    ::testing::Values(KeyCase{mainwindow::InvoicePage, "txtCode", Qt::Key_Return, "invoiceAddItem_Action"},
                      KeyCase{mainwindow::InvoicePage, "txtCode", Qt::Key_Escape, nullptr},
                      KeyCase{mainwindow::EstimatePage, "estCode", Qt::Key_Enter, "estimateAddItem_Action"},
                      KeyCase{mainwindow::CustomersPage, "txtCustomerCompany", Qt::Key_Return, "customerSave_Action"},
                      KeyCase{mainwindow::CustomersPage, "txtCustomerCompany", Qt::Key_Escape, "PushButton3_Action"},
                      KeyCase{mainwindow::InventoryPage, "txtItemID", Qt::Key_Return, "itemAdd_Action"},
                      KeyCase{mainwindow::InventoryPage, nullptr, Qt::Key_Escape, "itemCancel_Action"},
                      KeyCase{mainwindow::ServicesPage, "txtServiceID", Qt::Key_Return, "serviceAdd_Action"},
                      KeyCase{mainwindow::ServicesPage, "txtServiceID", Qt::Key_Escape, "serviceCancel_Action"},
                      KeyCase{mainwindow::ReportsPage, nullptr, Qt::Key_Return, nullptr}));

}  // namespace
