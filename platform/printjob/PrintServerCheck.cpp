/*
 * Puts a question to the print server away from the calling thread and waits for its end behind a
 * progress window. askPrintServer starts the question, has a timer consult ServerSilence about how
 * long nothing has come, and returns once the work has ended. Giving up and the window's Cancel
 * take the same path, a cancel on the work. printersAsked is that wait with the printer list as
 * its question.
 */
#include "platform/printjob/PrintServerCheck.h"
#include "platform/printjob/PrintProgressWindow.h"
#include "platform/printjob/PrintWorker.h"
#include <QTimer>
#include <atomic>
#include <memory>

namespace platform {

namespace {

// How often a question's server is looked at.
constexpr int kSilenceLookMs = 100;

// While true, tooLong reports no silence, so a wait ends by its question or by Cancel.
std::atomic<bool> waitsHeld{false};

}  // namespace

QString printServerSilentAtOpening() {
    return QStringLiteral("The print server does not answer, so only printing to a PDF file is offered.");
}

QString printServerSilentAtPrint() {
    return QStringLiteral("The print server does not answer, so the printout cannot go to a printer now. Choose "
                          "\"Print to File (PDF)\", or press Print again once the server answers.");
}

ServerSilence::ServerSilence(const ApartWork& work) : work_(work), answers_(work.step()) { sinceAnswer_.start(); }

bool ServerSilence::tooLong() {
    // A new step restarts the clock, so the limit holds for each silence, not the whole question:
    // with 5000 ms, steps at 4 s and 8 s keep it going until 13 s.
    if (const int answers = work_.step(); answers != answers_) {
        answers_ = answers;
        sinceAnswer_.restart();
    }
    return !waitsHeld && sinceAnswer_.elapsed() >= kPrintServerWaitMs;
}

void ServerSilence::holdEveryWait(bool held) { waitsHeld = held; }

ServerAnswer askPrintServer(QWidget* parent, const QString& title, std::function<ServerAnswer(ApartWork&)> question) {
    // Told through the heap, which the hand-over at the question's end publishes, not through
    // this frame.
    const auto answer = std::make_shared<ServerAnswer>(ServerAnswer::Silent);
    const std::shared_ptr<ApartWork> work = askServerApart(
        [answer, question = std::move(question)](ApartWork& apart) { *answer = question(apart); });
    ServerSilence silence(*work);
    QTimer givingUp;
    QObject::connect(&givingUp, &QTimer::timeout, [&] {
        if (silence.tooLong()) work->cancel();
    });
    givingUp.start(kSilenceLookMs);
    PrintProgressWindow window(parent, title.isEmpty() ? QStringLiteral("Printing") : title,
                               [] { return QStringLiteral("Waiting for the print server"); });
    window.follow(work);
    return *answer;
}

std::optional<PrinterList> printersAsked(QWidget* parent, const QString& title) {
    const auto list = std::make_shared<PrinterList>();
    const ServerAnswer answer =
        askPrintServer(parent, title, [list](ApartWork& work) { return askForPrinters(work, *list); });
    // An unreachable server gives an empty list, a silent one no list at all.
    if (answer == ServerAnswer::Silent) return std::nullopt;
    return *list;
}

}  // namespace platform
