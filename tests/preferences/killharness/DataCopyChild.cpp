// The program in a process of its own, for the kill harness. "start" runs its start-up; "backup
// FOLDER" and "restore FOLDER" start it, then open the Backup Data or Restore Data window,
// click its button and choose FOLDER, with the write-side calls of that click counted (and
// killed at, when the preloaded shim is asked to). Shown messages go to standard output, then
// "writes: N" and "done".
#include "Gestures.h"
#include "app/Startup.h"
#include "mainwindow/ApplicationWiring.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"
#include "preferences/DataWindows.h"
#include "preferences/PreferenceWindows.h"
#include <cstdio>
#include <dlfcn.h>

namespace {

class PrintedMessages : public platform::RecordingMessages {
public:
    void msgBox(const QString& text) override {
        std::printf("message: %s\n", text.toUtf8().constData());
        std::fflush(stdout);
    }
};

// The shim's hooks; absent when the process runs without it.
void callShim(const char* hook) {
    if (auto* function = reinterpret_cast<void (*)()>(::dlsym(RTLD_DEFAULT, hook))) function();
}

long writesCounted() {
    auto* calls = reinterpret_cast<long (*)()>(::dlsym(RTLD_DEFAULT, "cobaltquill_kill_harness_calls"));
    return calls ? calls() : 0;
}

void clickWithChoice(platform::ControlWindow* window, const QString& folder) {
    static_cast<platform::RecordingMessages&>(platform::messages()).chooserAnswers << folder;
    callShim("cobaltquill_kill_harness_arm");
    testing_support::click(window, "PushButton1");
    callShim("cobaltquill_kill_harness_disarm");
}

}  // namespace

int main(int argc, char** argv) {
    platform::GuardedApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    platform::installMessages(std::make_unique<PrintedMessages>());
    mainwindow::wireApplication();
    app::startUp();
    if (arguments.value(1) == "backup") {
        preferences::showBackupWindow();
        clickWithChoice(preferences::backupWindow::ifOpen(), arguments.value(2));
    } else if (arguments.value(1) == "restore") {
        preferences::showRestoreWindow();
        clickWithChoice(preferences::restoreWindow::ifOpen(), arguments.value(2));
    } else if (arguments.value(1) != "start") {
        return 2;
    }
    app::shutDown();
    std::printf("writes: %ld\ndone\n", writesCounted());
    return 0;
}
