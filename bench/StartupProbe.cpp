/*
 * Measures start-up with two processes that run this same code. timeStartup() launches the
 * executable with a pipe as its standard output and stops its clock when a line arrives. In that
 * child, runStartupProbe() starts the program, paints the main window, does the extra step asked
 * for and prints one line of figures. The line's format is the contract between the two: a reply
 * that doesn't begin with "ready" and three numbers becomes an exception in the parent.
 */
#include "StartupProbe.h"
#include "OffscreenNotices.h"
#include "app/AppState.h"
#include "app/TabPanel.h"
#include "app/Startup.h"
#include "mainwindow/ApplicationWiring.h"
#include "mainwindow/MainWindow.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"
#include "reports/ReportWindow.h"
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench {

namespace {

// timeStartup() passes these as the child's second argument and runStartupProbe() compares against
// them.
constexpr const char* kRegisterArgument = "--register-open";
constexpr const char* kInventoryArgument = "--inventory-clicked";

// Stays at zero when no click was asked for, and is printed all the same, so the reply has three
// figures in each case.
struct ClickToRows {
    double milliseconds = 0;
    double longestBusyMs = 0;
};

// The longest the event loop stayed busy at a time while it lives, to a tick: a timer that ticks
// every few ms, unlike one of no interval, leaves the CPUs to the readings meanwhile.
class TickGaps {
public:
    // The connected lambda holds `this`, so the object has to stay where it was made. The
    // connection ends with the timer, which is a member.
    TickGaps() {
        QObject::connect(&ticks_, &QTimer::timeout, [this] { tick(); });
        clock_.start();
        ticks_.start(kTickMs);
    }
    // The extra tick counts a gap still open at the moment of asking. The timer's own interval is
    // then taken off: a longest gap of 48 ms reports 43, and one below 5 ms reports 0.
    double longestBusyMs() {
        tick();
        return std::max(0.0, double(longest_) / 1e6 - kTickMs);
    }

private:
    static constexpr int kTickMs = 5;
    void tick() {
        const qint64 now = clock_.nsecsElapsed();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
    }
    QTimer ticks_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

// As a person who clicks the tab the moment the window shows: once the event loop has turned after
// the first paint.
ClickToRows clickInventoryTab(mainwindow::MainWindow& window) {
    QCoreApplication::processEvents();
    const platform::Listbox* list = window.list("inventoryListBox");
    QTabBar* bar = window.tabPanel(app::kTabPanelName)->tabBar();
    TickGaps busy;
    QElapsedTimer clock;
    clock.start();
    // The click is delivered before this call returns, so the tab's own handler falls within both
    // measurements.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(app::InventoryPage).center());
    while (list->model()->rowCount() == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // repaint() paints at once, so the time includes drawing the rows and not just loading them.
    window.repaint();
    const double milliseconds = double(clock.nsecsElapsed()) / 1e6;
    return {milliseconds, busy.longestBusyMs()};
}

// The parent finds no "ready" in the text and puts it into its exception. _exit() doesn't flush
// stdio, so the flush has to come first.
[[noreturn]] void answer(const char* text) {
    std::puts(text);
    std::fflush(stdout);
    _exit(1);
}

}  // namespace

int runStartupProbe(int argc, char** argv) {
    const bool openRegister = argc > 2 && std::strcmp(argv[2], kRegisterArgument) == 0;
    const bool clickInventory = argc > 2 && std::strcmp(argv[2], kInventoryArgument) == 0;
    dropOffscreenNotices();
    mainwindow::wireApplication();
    platform::GuardedApplication application(argc, argv);
    // A message at start-up would wait for a person; it is recorded instead.
    platform::MessageRecorderScope messages;
    app::startUp();
    // Runs after the application's deferred Open event.
    QTimer::singleShot(0, [openRegister, clickInventory] {
        mainwindow::MainWindow* window = platform::SingleWindow<mainwindow::MainWindow>::ifOpen();
        if (!window || !window->isVisible()) answer("failed: no main window");
        // Painted directly instead of waiting for a paint event, so the reply can't go out before
        // the window is drawn.
        window->repaint();
        if (openRegister) {
            if (!app::state().run(app::Command::ShowReportRegister)) answer("failed: no Register");
            // Two passes: what the first pass handles (layouts) posts the paints.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            // With every row's key and the total read, as a person who looks at it sees it.
            for (QWidget* shown : QApplication::topLevelWidgets())
                if (auto* report = qobject_cast<reports::ReportWindow*>(shown)) report->totalText();
        }
        const ClickToRows clicked = clickInventory ? clickInventoryTab(*window) : ClickToRows{};
        rusage usage{};
        // On Linux ru_maxrss is in KiB and is the highest value so far, so it includes the report
        // or tab opened above.
        getrusage(RUSAGE_SELF, &usage);
        std::printf("ready %ld %.3f %.3f\n", usage.ru_maxrss, clicked.milliseconds, clicked.longestBusyMs);
        std::fflush(stdout);
        _exit(0);
    });
    return application.exec();
}

StartupRun timeStartup(const QString& executable, const QString& configHome, ProbeEnd end) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    std::vector<QByteArray> variables;
    for (const QString& variable : environment.toStringList()) variables.push_back(QFile::encodeName(variable));
    std::vector<char*> environmentPointers;
    // Pointers are taken only once `variables` is complete, and stay good while it lives.
    // posix_spawn expects the null at the end.
    for (QByteArray& variable : variables) environmentPointers.push_back(variable.data());
    environmentPointers.push_back(nullptr);

    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    const QByteArray program = QFile::encodeName(executable);
    // For a plain start this is null, which ends the argument list early: the child then sees two
    // arguments, not three.
    const char* const endArgument = end == ProbeEnd::RegisterOpen       ? kRegisterArgument
                                    : end == ProbeEnd::InventoryClicked ? kInventoryArgument
                                                                        : nullptr;
    char* const arguments[] = {const_cast<char*>(program.constData()), const_cast<char*>(kStartupProbeArgument),
                               const_cast<char*>(endArgument), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.constData(), &actions, nullptr, arguments, environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end, or read() would wait forever on a child that ended
    // without a reply.
    close(channel[1]);
    if (spawned != 0) {
        close(channel[0]);
        throw std::runtime_error("cannot start " + program.toStdString());
    }
    std::string reply;
    char byte = 0;
    while (read(channel[0], &byte, 1) == 1 && byte != '\n') reply += byte;
    // Taken as soon as the line is in, so the child's ending isn't counted.
    const auto ready = std::chrono::steady_clock::now();
    close(channel[0]);
    int status = 0;
    // Collects the ended child so that it doesn't stay a zombie; the reply, not the status,
    // decides success.
    waitpid(child, &status, 0);

    StartupRun run{std::chrono::duration<double>(ready - start).count()};
    // "ready 204800 0.000 0.000" fills all three figures, while "failed: no Register" fills none
    // and throws.
    if (std::sscanf(reply.c_str(), "ready %ld %lf %lf", &run.peakKib, &run.clickToRowsMs, &run.longestBusyMs) != 3)
        throw std::runtime_error("start-up failed: " + reply);
    return run;
}

}  // namespace bench
