// The real program for one session in a process of its own, driven as a person would, with
// every Qt message it causes looked at until its very end (the destructors after main too).
// "first" is a first run: the licence, the business form, then Quit. "again FOLDER" starts on
// the company made before, opens the Register, backs up into FOLDER, restores from it, then
// quits. Standard output gets the shown messages ("message: TEXT"), the windows open once the
// report is chosen ("open: TITLE"), and "done" before Quit; standard error gets Qt's messages,
// each that is more than a note as "unexpected Qt message: TEXT".
#include "Gestures.h"
#include "PrintedMessages.h"
#include "app/InitialPrefs.h"
#include "app/LicenseBox.h"
#include "app/Startup.h"
#include "mainwindow/ApplicationWiring.h"
#include "mainwindow/MainWindow.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"
#include "preferences/DataWindows.h"
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <cstdio>

namespace {

// What the offscreen platform says of any window it cannot move or size for the desktop.
bool offscreenNote(const QString& message) {
    return message == QLatin1String("This plugin does not support propagateSizeHints()") ||
           message == QLatin1String("This plugin does not support raise()");
}

void lookAt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const bool note = type == QtDebugMsg || type == QtInfoMsg || offscreenNote(message);
    std::fprintf(stderr, "%s%s\n", note ? "" : "unexpected Qt message: ", message.toLocal8Bit().constData());
}

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Brings the main window to the front, as a click on it does, and chooses an item of its menu bar.
void choose(const char* item) {
    mainwindow::MainWindow* window = mainwindow::MainWindow::instance();
    platform::showInFront(window);
    settle();
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->objectName() == QLatin1String(item)) action->trigger();
    settle();
}

void answerChooser(const QString& folder) {
    static_cast<platform::RecordingMessages&>(platform::messages()).chooserAnswers << folder;
}

void firstRun() {
    testing_support::click(app::licenseBox::ifOpen(), "PushButton1");
    settle();
    app::initialPrefs* form = app::initialPrefs::ifOpen();
    testing_support::type(form, "txtFirstName", "Ada");
    testing_support::type(form, "txtLastName", "Lovelace");
    testing_support::type(form, "txtCompany", "Analytical Engines");
    testing_support::click(form, "btnDONE");
    settle();
}

void reportBackupAndRestore(const QString& folder) {
    choose("menuRegister");
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->parentWidget()) std::printf("open: %s\n", qPrintable(window->windowTitle()));
    answerChooser(folder);
    choose("menuBackupData");
    testing_support::click(preferences::backupWindow::ifOpen(), "PushButton1");
    preferences::backupWindow::closeIfOpen();
    settle();
    answerChooser(folder);
    choose("menuRestoreData");
    testing_support::click(preferences::restoreWindow::ifOpen(), "PushButton1");
    settle();
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(lookAt);
    platform::GuardedApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    platform::installMessages(std::make_unique<testing_support::PrintedMessages>());
    mainwindow::wireApplication();
    app::startUp();
    platform::defer([&arguments] {
        if (arguments.value(1) == "first")
            firstRun();
        else
            reportBackupAndRestore(arguments.value(2));
        std::printf("done\n");
        std::fflush(stdout);
        choose("FileQuit");
    });
    const int result = application.exec();
    app::shutDown();
    return result;
}
