// Quitting, or closing a window, through the File menu while that menu still holds the keyboard
// focus, as on a desktop whose focus events come late: the menus go with the program or the
// window, and nothing of the menu bar runs on a menu that is going.
#include "Company.h"
#include "TestEnvironment.h"
#include "Waits.h"
#include "app/Startup.h"
#include "mainwindow/ApplicationWiring.h"
#include "mainwindow/MainWindow.h"
#include "platform/controls/ControlWindow.h"
#include "platform/menus/MenuRouter.h"
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QAction* barEntry(QMenuBar* bar, const QString& name) {
    QList<QAction*> pending = bar->actions();
    while (!pending.isEmpty()) {
        QAction* action = pending.takeFirst();
        if (action->objectName() == name) return action;
        if (action->menu()) pending << action->menu()->actions();
    }
    return nullptr;
}

// Opens the menu `title` of `window`'s bar and clicks its item `item` with the mouse.
void chooseWithTheMouse(QMainWindow* window, const QString& title, const QString& item) {
    QMenuBar* bar = window->menuBar();
    QAction* titleEntry = barEntry(bar, title);
    ASSERT_NE(titleEntry, nullptr) << title.toStdString();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(titleEntry).center());
    QMenu* menu = titleEntry->menu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, testing_support::kEventWaitMs)) << title.toStdString();
    QAction* itemEntry = barEntry(bar, item);
    ASSERT_NE(itemEntry, nullptr) << item.toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(itemEntry).center());
}

class MenuFocusEnding : public ::testing::Test {
protected:
    // The program started on a company, with the preferences, the about box, a report and, in
    // front, the backup window opened through the main window's menus.
    QMainWindow* openWindows() {
        testing_support::createCompany();
        mainwindow::wireApplication();
        app::startUp();
        QCoreApplication::processEvents();
        mainwindow::MainWindow* main = mainwindow::MainWindow::instance();
        const std::pair<const char*, const char*> opening[] = {
            {"EditMenu", "menuPreferences"}, {"menuHelp", "aboutCobaltquill"},
            {"menuReports", "menuRegister"}, {"menuTools", "menuBackupData"}};
        for (const auto& [title, item] : opening) {
            platform::showInFront(main);
            EXPECT_TRUE(QTest::qWaitForWindowActive(main, testing_support::kEventWaitMs));
            chooseWithTheMouse(main, QString::fromLatin1(title), QString::fromLatin1(item));
        }
        QMainWindow* backup = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("backupWindow")) backup = qobject_cast<QMainWindow*>(window);
        EXPECT_TRUE(backup && QTest::qWaitForWindowActive(backup, testing_support::kEventWaitMs));
        return backup;
    }

    // Opens the File menu of `window` from the keyboard and steps onto its last item, Quit,
    // which gives that menu the focus; then runs `item` while the menu is still open.
    static void runFromTheOpenFileMenu(QMainWindow* window, const QString& item) {
        QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; },
                                    testing_support::kEventWaitMs));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Up);
        ASSERT_NE(qobject_cast<QMenu*>(QApplication::focusWidget()), nullptr);
        barEntry(window->menuBar(), item)->trigger();
    }
};

TEST_F(MenuFocusEnding, QuitEndsTheProgramItsMenusAndItsWindows) {
    QPointer<QMainWindow> backup = openWindows();
    ASSERT_FALSE(backup.isNull());
    QTimer::singleShot(0, [backup] { runFromTheOpenFileMenu(backup, QStringLiteral("FileQuit")); });
    // A quit that does not end the loop fails the test rather than hanging it; the limit goes with
    // the test.
    const QObject thisTest;
    QTimer::singleShot(testing_support::kEventWaitMs, &thisTest, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    app::shutDown();
    EXPECT_FALSE(platform::MenuRouter::instance().isBuilt());
    EXPECT_TRUE(backup.isNull());
    EXPECT_EQ(platform::SingleWindow<mainwindow::MainWindow>::ifOpen(), nullptr);
}

TEST_F(MenuFocusEnding, CloseEndsTheWindowAndItsMenusOnly) {
    QPointer<QMainWindow> backup = openWindows();
    ASSERT_FALSE(backup.isNull());
    runFromTheOpenFileMenu(backup, QStringLiteral("closeWindow"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(backup.isNull());
    mainwindow::MainWindow* main = mainwindow::MainWindow::instance();
    platform::showInFront(main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(main, testing_support::kEventWaitMs));
    platform::MenuRouter::instance().updateEnabling();
    EXPECT_TRUE(barEntry(main->menuBar(), QStringLiteral("closeWindow"))->isEnabled());
    EXPECT_EQ(main->menuBar()->actions().size(), 5);
}

}  // namespace
