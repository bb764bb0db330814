#include "StartupProbe.h"
#include "OffscreenNotices.h"
#include "app/Startup.h"
#include "mainwindow/ApplicationWiring.h"
#include "mainwindow/MainWindow.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"
#include <QFile>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

int runStartupProbe(int argc, char** argv) {
    dropOffscreenNotices();
    mainwindow::wireApplication();
    platform::GuardedApplication application(argc, argv);
    // A message at start-up would wait for a person; it is recorded instead.
    platform::MessageRecorderScope messages;
    app::startUp();
    // Runs after the application's deferred Open event.
    QTimer::singleShot(0, [] {
        mainwindow::MainWindow* window = platform::SingleWindow<mainwindow::MainWindow>::ifOpen();
        if (!window || !window->isVisible()) {
            std::puts("failed: no main window");
            std::fflush(stdout);
            _exit(1);
        }
        window->repaint();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("ready %ld\n", usage.ru_maxrss);
        std::fflush(stdout);
        _exit(0);
    });
    return application.exec();
}

StartupRun timeStartup(const QString& executable) {
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    const QByteArray program = QFile::encodeName(executable);
    char* const arguments[] = {const_cast<char*>(program.constData()), const_cast<char*>(kStartupProbeArgument), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.constData(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(channel[1]);
    if (spawned != 0) {
        close(channel[0]);
        throw std::runtime_error("cannot start " + program.toStdString());
    }
    std::string answer;
    char byte = 0;
    while (read(channel[0], &byte, 1) == 1 && byte != '\n') answer += byte;
    const auto ready = std::chrono::steady_clock::now();
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);

    long peak = 0;
    if (std::sscanf(answer.c_str(), "ready %ld", &peak) != 1) throw std::runtime_error("start-up failed: " + answer);
    return {std::chrono::duration<double>(ready - start).count(), peak};
}

}  // namespace bench
