// The program in a process of its own, for the kill harness. "start" runs its start-up; "backup
// FOLDER SAVED" and "restore FOLDER SAVED" start it, save SAVED customers, which the log alone
// then holds, then open the Backup Data or Restore Data window, click its button and choose FOLDER,
// with the write-side calls of that click counted (and killed at, when the preloaded shim is asked
// to); "shutdown FOLDER SAVED" starts it, saves as much and shuts down, its write-side calls counted
// so. Shown messages go to standard output, then "writes: N" and "done".
#include "Gestures.h"
#include "PrintedMessages.h"
#include "app/Startup.h"
#include "db/Database.h"
#include "db/OpenBooks.h"
#include "db/ReadingThreads.h"
#include "mainwindow/ApplicationWiring.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"
#include "preferences/DataWindows.h"
#include "preferences/PreferenceWindows.h"
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <dlfcn.h>

namespace {

// The shim's hooks; absent when the process runs without it.
void callShim(const char* hook) {
    if (auto* function = reinterpret_cast<void (*)()>(::dlsym(RTLD_DEFAULT, hook))) function();
}

long writesCounted() {
    auto* calls = reinterpret_cast<long (*)()>(::dlsym(RTLD_DEFAULT, "cobaltquill_kill_harness_calls"));
    return calls ? calls() : 0;
}

// Saved as the program saves, while the connection it keeps holds the log.
bool saveCustomers(int count) {
    if (count == 0) return true;
    if (!db::commitCount()) return false;
    db::Connection connection;
    return connection.connect() && db::inTransaction(connection, [&] {
               bool saved = true;
               for (int customer = 1; saved && customer <= count; ++customer)
                   saved = connection.execute(
                       "insert into tblCustomers (customerID, companyName, active) "
                       "values ((select MAX(customerID) + 1 from tblCustomers), ?, 'Yes')",
                       {QStringLiteral("saved %1").arg(customer)});
               return saved;
           });
}

// The main window's lists read and shown: the copy's window, which lets the events run, then runs
// none of theirs among the calls counted.
void waitForTheListsRead() {
    const std::shared_future<void> quiet = db::returnFreedMemoryWhenQuiet();
    while (quiet.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        QCoreApplication::processEvents();
}

void clickWithChoice(platform::ControlWindow* window, const QString& folder) {
    static_cast<platform::RecordingMessages&>(platform::messages()).chooserAnswers << folder;
    waitForTheListsRead();
    callShim("cobaltquill_kill_harness_arm");
    testing_support::click(window, "PushButton1");
    callShim("cobaltquill_kill_harness_disarm");
}

}  // namespace

int main(int argc, char** argv) {
    platform::GuardedApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    platform::installMessages(std::make_unique<testing_support::PrintedMessages>());
    mainwindow::wireApplication();
    app::startUp();
    const QString operation = arguments.value(1);
    if (operation != "start" && !saveCustomers(arguments.value(3).toInt())) return 3;
    if (operation == "backup") {
        preferences::showBackupWindow();
        clickWithChoice(preferences::backupWindow::ifOpen(), arguments.value(2));
    } else if (operation == "restore") {
        preferences::showRestoreWindow();
        clickWithChoice(preferences::restoreWindow::ifOpen(), arguments.value(2));
    } else if (operation == "shutdown") {
        callShim("cobaltquill_kill_harness_arm");
        app::shutDown();
        callShim("cobaltquill_kill_harness_disarm");
        std::printf("writes: %ld\ndone\n", writesCounted());
        return 0;
    } else if (operation != "start") {
        return 2;
    }
    app::shutDown();
    std::printf("writes: %ld\ndone\n", writesCounted());
    return 0;
}
