#include "PreferencesFixture.h"
#include "ChildProcess.h"
#include "app/TabPanel.h"
#include "mainwindow/ApplicationWiring.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace preferences_tests {

void PreferencesTest::SetUp() {
    mainwindow::wireApplication();
    testing_support::createCompany();
    platform::showInFront(mainwindow::MainWindow::instance());
    shown().clear();
}

void PreferencesTest::settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QString PreferencesTest::newFolder(const QString& name) {
    const QString folder = QDir(testing_support::dataHome()).filePath(name);
    EXPECT_TRUE(QDir().mkpath(folder));
    return folder;
}

QStringList PreferencesTest::entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList PreferencesTest::storedEntries(const QString& folder) {
    QStringList stored = entries(folder);
    stored.removeAll(kDatabase + "-wal");
    stored.removeAll(kDatabase + "-shm");
    return stored;
}

QString PreferencesTest::books(const QString& path) {
    const testing_support::ChildEnd dumped = testing_support::runProgram("sqlite3", {path, ".dump"});
    EXPECT_TRUE(dumped.succeeded()) << dumped.errors.toStdString();
    return QString::fromUtf8(dumped.output);
}

mainwindow::MainWindow* PreferencesTest::mainWindow() {
    return platform::SingleWindow<mainwindow::MainWindow>::ifOpen();
}

void PreferencesTest::addCustomer(const QString& company) {
    mainwindow::MainWindow* window = mainWindow();
    window->tabPanel(app::kTabPanelName)->setValue(app::CustomersPage);
    type(window, "txtCustomerCompany", company);
    click(window, "customerSave");
    shown().clear();
}

QStringList PreferencesTest::customerList() {
    return testing_support::column(mainWindow()->list("customerListBox"), 1);
}

}  // namespace preferences_tests
