#include "platform/EndingSignals.h"
#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Written by the handler, read by the window thread.
int signalPipe[2] = {-1, -1};

extern "C" void noteEndingSignal(int) {
    const int saved = errno;
    // Non-blocking: a pipe already full holds a quit enough.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], "q", 1);
    errno = saved;
}

void drainSignalPipe() {
    char bytes[16];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
}

}  // namespace

void quitOnEndingSignals(std::function<void()> quit) {
    if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, quit = std::move(quit)] {
        drainSignalPipe();
        notifier->setEnabled(false);
        quit();
    });
    for (const int number : kEndingSignals) {
        struct sigaction ending = {};
        if (::sigaction(number, nullptr, &ending) != 0 || ending.sa_handler == SIG_IGN) continue;
        ending.sa_handler = noteEndingSignal;
        ::sigemptyset(&ending.sa_mask);
        // The second ends the program at once; a system call the signal cut short goes on.
        ending.sa_flags = SA_RESETHAND | SA_RESTART;
        ::sigaction(number, &ending, nullptr);
    }
}

}  // namespace platform
