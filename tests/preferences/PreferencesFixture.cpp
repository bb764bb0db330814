/*
 * Gives each test a fresh company with its main window open, and the shared steps around it:
 * making and listing folders, dumping a database, adding a customer, waiting for work done apart.
 * The recorder's list of shown messages is common state, emptied by the set-up and after a
 * customer is added, so that a test finds only what its own action showed. Windows and tests share
 * one thread, so the waits here keep taking events; without that, nothing posted to a window would
 * run.
 */
#include "PreferencesFixture.h"
#include "ChildProcess.h"
#include "Waits.h"
#include "app/TabPanel.h"
#include "db/ReadingThreads.h"
#include "mainwindow/ApplicationWiring.h"
#include <QApplication>
#include <QCoreApplication>
#include <chrono>
#include <QDir>
#include <QFile>
#include <QTest>

namespace preferences_tests {

// The messages are emptied last, so whatever was shown while the company was made and the window
// opened does not count in the test.
void PreferencesTest::SetUp() {
    mainwindow::wireApplication();
    testing_support::createCompany();
    platform::showInFront(mainwindow::MainWindow::instance());
    shown().clear();
}

// A window closed with a deferred delete lives until that event is handled. Sending these events
// for all objects at once makes guarded pointers to such windows null before the test looks.
void PreferencesTest::settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QString PreferencesTest::newFolder(const QString& name) {
    const QString folder = QDir(testing_support::dataHome()).filePath(name);
    EXPECT_TRUE(QDir().mkpath(folder));
    return folder;
}

// Hidden and System bring in dot files, FIFOs and broken links too, so a leftover of an unusual
// kind still shows in a comparison.
QStringList PreferencesTest::entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A "-journal" file stays in the list, so one left behind fails the comparison.
QStringList PreferencesTest::storedEntries(const QString& folder) {
    QStringList stored = entries(folder);
    stored.removeAll(kDatabase + "-wal");
    stored.removeAll(kDatabase + "-shm");
    return stored;
}

// Dumps compare contents, not bytes: two files with different page layouts but the same tables and
// rows come out equal.
QString PreferencesTest::books(const QString& path) {
    const testing_support::ChildEnd dumped = testing_support::runProgram("sqlite3", {path, ".dump"});
    EXPECT_TRUE(dumped.succeeded()) << dumped.errors.toStdString();
    return QString::fromUtf8(dumped.output);
}

mainwindow::MainWindow* PreferencesTest::mainWindow() {
    return platform::SingleWindow<mainwindow::MainWindow>::ifOpen();
}

void PreferencesTest::waitForTheListsRead() {
    const std::shared_future<void> quiet = db::returnFreedMemoryWhenQuiet();
    while (quiet.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        QCoreApplication::processEvents();
}

// When no reading is held in time, nothing is clicked and the answer is false, but the hold is
// still released.
bool PreferencesTest::cancelOnceHeld(testing_support::HeldReadings& held, const std::function<void()>& whileHeld) {
    bool answered = false;
    if (held.waitForHeld(1, std::chrono::milliseconds(testing_support::kEventWaitMs))) {
        if (whileHeld) whileHeld();
        // Queued, the call runs only when the event loop turns, which shows that the window
        // answers during the copy.
        QMetaObject::invokeMethod(mainWindow(), [&answered] { answered = true; }, Qt::QueuedConnection);
        EXPECT_TRUE(QTest::qWaitFor([&answered] { return answered; }, testing_support::kEventWaitMs));
        QWidget* progress = nullptr;
        const auto shown = [&progress] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == QLatin1String("printProgress") && window->isVisible()) progress = window;
            return progress != nullptr;
        };
        EXPECT_TRUE(QTest::qWaitFor(shown, testing_support::kEventWaitMs));
        // Cancel is clicked before the hold is released, while the copy cannot yet have finished.
        if (progress) click(progress->findChild<QWidget*>(QStringLiteral("printProgressCancel")));
    }
    held.letGo();
    return answered;
}

void PreferencesTest::addCustomer(const QString& company) {
    mainwindow::MainWindow* window = mainWindow();
    window->tabPanel(app::kTabPanelName)->setValue(app::CustomersPage);
    type(window, "txtCustomerCompany", company);
    click(window, "customerSave");
    shown().clear();
}

// Read from the list box on screen, not from the database, so it also shows whether the window
// took up the restored books.
QStringList PreferencesTest::customerList() {
    return testing_support::column(mainWindow()->list("customerListBox"), 1);
}

}  // namespace preferences_tests
