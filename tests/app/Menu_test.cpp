// The menu bar: its items as a person sees them, the enabling rule, dispatch and shortcuts.
#include "TestEnvironment.h"
#include "Waits.h"
#include "app/Menu.h"
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <gmock/gmock.h>

using platform::MenuRouter;
using testing::ElementsAreArray;

namespace {

// The router is one shared instance, so it is emptied before the bar is built and again after each
// test. Handlers here capture a test's local counters by reference and must not stay registered
// for the next test.
class MenuBar : public ::testing::Test {
protected:
    MenuBar() {
        MenuRouter::reset();
        app::Menu();
    }
    ~MenuBar() override { MenuRouter::reset(); }

    MenuRouter& router() { return MenuRouter::instance(); }

    // A window with the bar, in front.
    QMainWindow* frontWindow() {
        auto* window = new QMainWindow;
        window->resize(300, 200);
        router().attachTo(window);
        window->show();
        window->activateWindow();
        // Enabling and dispatch depend on which window is active, so the window is handed out only
        // after waiting for that. EXPECT is used because the ASSERT macros work only in functions
        // that return void.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window, testing_support::kEventWaitMs));
        return window;
    }

    // A handler that counts its runs.
    static platform::MenuHandler counting(int& runs) {
        // The counter is held by reference, so it must outlive the last run of the handler. The
        // false returned here is not what choose() reports: choose() still gives true when such a
        // handler has run.
        return [&runs] {
            ++runs;
            return false;
        };
    }

    // The entry of `window`'s bar with that name, wherever it sits.
    static QAction* entry(QMainWindow* window, const QString& name) {
        // Searches level by level: the top menus are looked at first, and the entries of each
        // submenu join the end of the queue.
        QList<QAction*> pending = window->menuBar()->actions();
        while (!pending.isEmpty()) {
            QAction* action = pending.takeFirst();
            if (action->objectName() == name) return action;
            if (action->menu()) pending << action->menu()->actions();
        }
        // A missing name fails the test but still yields a blank action owned by the window, so
        // callers can use the result without checking for null.
        ADD_FAILURE() << "no entry " << name.toStdString();
        return new QAction(window);
    }

    // "name|text|shortcut" for every entry below `actions`, depth first, as the bar shows them.
    static void describe(const QList<QAction*>& actions, QStringList& out) {
        // A submenu's entries follow directly after the submenu itself. Separators show "-" in
        // place of a text, and an entry without a shortcut ends in a bare "|", as in
        // "EditClear|Clear|". PortableText keeps the key names the same whatever the platform or
        // language.
        for (QAction* action : actions) {
            out << action->objectName() + '|' + (action->isSeparator() ? QStringLiteral("-") : action->text()) + '|' +
                       action->shortcut().toString(QKeySequence::PortableText);
            if (action->menu()) describe(action->menu()->actions(), out);
        }
    }
};

TEST_F(MenuBar, ShowsFiveMenusAndFortyThreeItemsWithTheirShortcuts) {
    QMainWindow* window = frontWindow();
    QStringList shown;
    describe(window->menuBar()->actions(), shown);

    // Order matters here. The 43 lines include the five top menus, the submenus and the five
    // separators, not only the items that can be chosen.
    const char* const expected[] = {
        "FileMenu|&File|",
        "newWindow|New Viewer Window|Ctrl+N",
        "closeWindow|Close|Ctrl+W",
        "FileQuit|Quit|Ctrl+Q",
        "EditMenu|&Edit|",
        "EditUndo|Undo|Ctrl+Z",
        "UntitledMenu4|-|",
        "EditCut|Cut|Ctrl+X",
        "EditCopy|Copy|Ctrl+C",
        "EditPaste|Paste|Ctrl+V",
        "EditClear|Clear|",
        "menuPreferences|Preferences|Ctrl+;",
        "menuReports|Reports|",
        "menuChooseReports|Report Chooser|Ctrl+R",
        "UntitledMenu3|-|",
        "menuRegister|Register|Ctrl+Shift+R",
        "UntitledMenu2|-|",
        "menuCustomerReports|Customer Reports|",
        "menuCustomerList|Customer List|",
        "menuCustomerByLocation|Customer By Location|",
        "menuCustomerStatement|Customer Statement|",
        "menuEstimateReports|Estimate Reports|",
        "menuEstimateList|Estimate List|",
        "menuInvoicedEstimates|Invoiced Estimates|",
        "menuInvoiceReports|Invoice Reports|",
        "menuInvoiceRegister|Register|",  // Ctrl+R belongs to "Report Chooser"
        "menuOpenInvoices|Open Invoices|",
        "menuPaidInvoices|Paid Invoices|",
        "menuVoidInvoices|Void Invoices|",
        "menuInventoryReports|Inventory Reports|",
        "menuInStock|In Stock|",
        "menuInventoryMovement|Inventory Movement|",
        "menuTools|Tools|",
        "menuGoTo|Go To Invoice|Ctrl+G",
        "UntitledMenu1|-|",
        "menuReactivateInventory|Reactivate Inventory|",
        "menuReactivateService|Reactivate Service|",
        "UntitledMenu0|-|",
        "menuBackupData|Backup Data|",
        "menuRestoreData|Restore Data|",
        "menuHelp|Help|",
        "menuSelectHelp|Cobaltquill Help|Ctrl+?",
        "aboutCobaltquill|About Cobaltquill|",
    };
    EXPECT_THAT(shown, ElementsAreArray(expected));
    EXPECT_EQ(window->menuBar()->actions().size(), 5);
    // Cutting each line at its first "|" leaves the name, so "menuGoTo|Go To Invoice|Ctrl+G"
    // becomes "menuGoTo". The router must therefore list its names in the same depth-first order
    // as the bar.
    EXPECT_EQ(router().itemNames(), QStringList(shown).replaceInStrings(QRegularExpression("\\|.*"), ""));
    const QStringList names = router().itemNames();
    // A set drops duplicates, so a size of 43 shows that no two entries share a name. Handlers and
    // look-ups go by name and rely on that.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 43);

    // The table keeps the second "Register" shortcut; only the live key goes to "Report Chooser".
    EXPECT_STREQ(router().definition("menuInvoiceRegister")->shortcut, "Cmd+R");
    // With autoEnable off, having a handler is not enough to enable an entry; the enabling test
    // below shows this with menuSelectHelp.
    for (const char* manual : {"menuTools", "menuHelp", "menuSelectHelp"}) EXPECT_FALSE(router().definition(manual)->autoEnable);
}

TEST_F(MenuBar, IsBuiltOnceAndSharedByEveryWindow) {
    // The fixture has already built the bar, so these calls must return that same router and add
    // no entries to it.
    EXPECT_EQ(&app::Menu(), &app::Menu());
    EXPECT_EQ(app::Menu().itemNames().size(), 43);
    QMainWindow first, second;
    router().attachTo(&first);
    router().attachTo(&second);
    // Comparing pointers shows that both windows hold the very same QAction, so a change to its
    // enabled state appears in each of them.
    EXPECT_EQ(first.findChild<QMenu*>("menuTools")->actions().front(),
              second.findChild<QMenu*>("menuTools")->actions().front());
}

TEST_F(MenuBar, EnablesOnlyItemsWithAHandlerInTheFrontWindowOrTheApplication) {
    router().registerApplicationHandler("newWindow", [] { return false; });
    QMainWindow* window = frontWindow();
    int runs = 0;
    router().registerHandler(window, "menuGoTo", counting(runs));
    router().registerHandler(window, "menuSelectHelp", counting(runs));  // not auto-enabled
    router().registerHandler(window, "menuCustomerReports", counting(runs));
    // The handlers were registered after the window came to the front, so the enabled states are
    // worked out again before they are read.
    router().updateEnabling();

    QStringList enabled;
    for (const QString& name : router().itemNames())
        if (router().isEnabled(name) && router().definition(name)->kind != platform::MenuItemKind::Title) enabled << name;
    // FileQuit is enabled although no handler was registered for it. menuCustomerReports is a
    // submenu and follows the same rule as an item: it has a handler and is on, while
    // menuEstimateReports has none and is off.
    EXPECT_THAT(enabled, testing::UnorderedElementsAre("newWindow", "FileQuit", "menuGoTo", "menuCustomerReports"));
    EXPECT_FALSE(entry(window, "menuSelectHelp")->isEnabled());
    EXPECT_TRUE(entry(window, "menuGoTo")->isEnabled());
    EXPECT_FALSE(entry(window, "menuEstimateReports")->isEnabled());

    // The front window's enable handler runs first and may enable what the rule would not.
    router().setEnableHandler(window, [this] { router().setEnabled("menuSelectHelp", true); });
    router().updateEnabling();
    // The handler for this item was there before and left it disabled; only the explicit
    // setEnabled() call in the enable handler turns it on.
    EXPECT_TRUE(router().isEnabled("menuSelectHelp"));

    // Another window in front: the first one's handlers no longer count.
    QMainWindow* report = frontWindow();
    // The fixture's frontWindow() makes a new window, while the router's reports the one in front.
    // No updateEnabling() call follows, so the change of window alone must bring the states below
    // up to date, including the one the first window had set explicitly.
    EXPECT_EQ(router().frontWindow(), report);
    EXPECT_FALSE(router().isEnabled("menuGoTo"));
    EXPECT_FALSE(router().isEnabled("menuSelectHelp"));
    EXPECT_TRUE(router().isEnabled("newWindow"));
}

TEST_F(MenuBar, ChoosingRunsTheFrontWindowsHandlerElseTheApplications) {
    int application = 0, front = 0;
    router().registerApplicationHandler("closeWindow", counting(application));
    router().registerApplicationHandler("newWindow", counting(application));
    QMainWindow* window = frontWindow();
    router().registerHandler(window, "closeWindow", counting(front));

    // closeWindow has a handler in both places and only the window's runs; newWindow falls back to
    // the application's; menuBackupData has none, so choose() gives false. Each counter therefore
    // ends at 1. Had closeWindow run both, the application's would be 2.
    EXPECT_TRUE(router().choose("closeWindow"));
    EXPECT_TRUE(router().choose("newWindow"));
    EXPECT_FALSE(router().choose("menuBackupData"));
    EXPECT_EQ(front, 1);
    EXPECT_EQ(application, 1);

    int quits = 0;
    router().setQuitAction([&quits] { ++quits; });
    // Triggers the action itself rather than calling choose(), which covers the way from the bar
    // to the router. Qt ignores trigger() on a disabled action, so this also needs FileQuit to be
    // enabled without a handler.
    entry(window, "FileQuit")->trigger();
    EXPECT_EQ(quits, 1);

    delete window;  // its registrations go with it
    // The same item now reaches the application's handler, taking its count from 1 to 2.
    EXPECT_TRUE(router().choose("closeWindow"));
    EXPECT_EQ(application, 2);
}

TEST_F(MenuBar, ShortcutsReachTheirItemsAndCtrlROnlyTheReportChooser) {
    QMainWindow* window = frontWindow();
    // Registered after the window came to the front: the key press itself brings the bar up to date.
    int chooser = 0, registerReport = 0, invoiceRegister = 0, goTo = 0;
    router().registerHandler(window, "menuChooseReports", counting(chooser));
    router().registerHandler(window, "menuRegister", counting(registerReport));
    router().registerHandler(window, "menuInvoiceRegister", counting(invoiceRegister));
    router().registerHandler(window, "menuGoTo", counting(goTo));

    // Qt runs neither action when two enabled ones in a window share a key. The count of 1 for the
    // chooser thus depends on menuInvoiceRegister having no live shortcut, even though it has a
    // handler here.
    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(chooser, 1);
    EXPECT_EQ(registerReport, 1);
    EXPECT_EQ(invoiceRegister, 0);
    EXPECT_EQ(goTo, 1);
}

TEST_F(MenuBar, OpeningAMenuBringsItUpToDate) {
    QMainWindow* window = frontWindow();
    int runs = 0;
    router().registerHandler(window, "menuBackupData", counting(runs));
    QMenu* tools = window->findChild<QMenu*>("menuTools");
    // Qt emits this signal just before a menu is shown. Emitting it directly tests the update
    // without opening a popup, and no updateEnabling() call is made.
    emit tools->aboutToShow();
    EXPECT_TRUE(entry(window, "menuBackupData")->isEnabled());
    EXPECT_FALSE(entry(window, "menuRestoreData")->isEnabled());
}

}  // namespace
