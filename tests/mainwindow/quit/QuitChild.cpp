// The real program in a process of its own, ended the ways a person ends it. "save COMPANY" saves
// a customer on the Customers tab, says "ready" and runs until it is quit, as by a signal. "report"
// opens the Register and chooses Quit while the report is still read. Standard output gets the
// shown messages ("message: TEXT"), "ready", and at the end what the data folder holds once the
// application is gone ("left: NAME/NAME").
#include "Gestures.h"
#include "PrintedMessages.h"
#include "app/Startup.h"
#include "app/TabPanel.h"
#include "db/Database.h"
#include "mainwindow/ApplicationWiring.h"
#include "mainwindow/MainWindow.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <cstdio>

namespace {

// Brings the main window to the front, as a click on it does, and chooses an item of its menu bar.
void choose(const char* item) {
    mainwindow::MainWindow* window = mainwindow::MainWindow::instance();
    platform::showInFront(window);
    QCoreApplication::processEvents();
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->objectName() == QLatin1String(item)) action->trigger();
}

void saveCustomer(const QString& company) {
    mainwindow::MainWindow* window = mainwindow::MainWindow::instance();
    window->tabPanel(app::kTabPanelName)->setValue(app::CustomersPage);
    testing_support::type(window, "txtCustomerCompany", company);
    testing_support::click(window, "customerSave");
    std::printf("ready\n");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    int result = 0;
    {
        platform::GuardedApplication application(argc, argv);
        const QStringList arguments = QCoreApplication::arguments();
        platform::installMessages(std::make_unique<testing_support::PrintedMessages>());
        mainwindow::wireApplication();
        app::startUp();
        platform::defer([&arguments] {
            if (arguments.value(1) == QLatin1String("save")) {
                saveCustomer(arguments.value(2));
                return;
            }
            choose("menuRegister");
            choose("FileQuit");
        });
        result = application.exec();
        app::shutDown();
    }
    // What the program leaves once its application is gone, before anything of the process ends.
    const QStringList left = QDir(db::dataFolderPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    std::printf("left: %s\n", qPrintable(left.join(QLatin1Char('/'))));
    return result;
}
