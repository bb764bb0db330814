/*
 * Puts questions to the print server on another thread and gives up on a server that stays silent.
 * askPrintServer() starts the question, a timer looks at ServerSilence and cancels the work once
 * patience runs out, and a progress window follows the work meanwhile. The answer comes back
 * through shared heap storage, as does the list that printersAsked() fetches this way.
 */
#include "platform/printjob/server/PrintServerCheck.h"
#include "platform/printjob/apart/PrintProgressWindow.h"
#include "platform/printjob/apart/PrintWorker.h"
#include <QTimer>
#include <memory>

namespace platform {

namespace {

// How often a question's server is looked at.
constexpr int kSilenceLookMs = 100;

class ByTheClock : public ServerPatience {
public:
    bool outlasted(qint64 silentMs) const override { return silentMs >= kPrintServerWaitMs; }
};

}  // namespace

QString printServerSilentAtOpening() {
    return QStringLiteral("The print server does not answer, so only printing to a PDF file is offered.");
}

QString printServerSilentAtPrint() {
    return QStringLiteral("The print server does not answer, so the printout cannot go to a printer now. Choose "
                          "\"Print to File (PDF)\", or press Print again once the server answers.");
}

const ServerPatience& clockPatience() {
    // ServerSilence keeps just a reference to its patience; a static one outlives its users.
    static const ByTheClock patience;
    return patience;
}

ServerSilence::ServerSilence(const ApartWork& work, const ServerPatience& patience)
    : work_(work), patience_(patience), answers_(work.step()) {
    sinceAnswer_.start();
}

bool ServerSilence::tooLong() {
    // A changed step counts as an answer. With a wait of 5000 ms, a step begun 4 s in moves the
    // limit from 5 s to about 9 s.
    if (const int answers = work_.step(); answers != answers_) {
        answers_ = answers;
        sinceAnswer_.restart();
    }
    return patience_.outlasted(sinceAnswer_.elapsed());
}

ServerAnswer askPrintServer(QWidget* parent, const QString& title, std::function<ServerAnswer(ApartWork&)> question,
                            const ServerPatience& patience, const QWidget* waitedFor) {
    // Told through the heap, which the hand-over at the question's end publishes, not through
    // this frame.
    const auto answer = std::make_shared<ServerAnswer>(ServerAnswer::Silent);
    const std::shared_ptr<ApartWork> work = askServerApart(
        [answer, question = std::move(question)](ApartWork& apart) { *answer = question(apart); });
    // Holds references to the work and the patience, so both must outlast it; `work` keeps the
    // first alive in this frame.
    ServerSilence silence(*work, patience);
    QTimer givingUp;
    // The slot captures locals by reference. The timer is declared after them and so is destroyed
    // first.
    QObject::connect(&givingUp, &QTimer::timeout, [&] {
        if (silence.tooLong()) work->cancel();
    });
    givingUp.start(kSilenceLookMs);
    PrintProgressWindow window(parent, title.isEmpty() ? QStringLiteral("Printing") : title,
                               [] { return QStringLiteral("Waiting for the print server"); });
    window.follow(work, waitedFor);
    // Still Silent where the question was cancelled before it stored an answer.
    return *answer;
}

std::optional<PrinterList> printersAsked(QWidget* parent, const QString& title) {
    // The question holds a share of the list, so its writes have somewhere valid to go whenever
    // they happen.
    const auto list = std::make_shared<PrinterList>();
    const ServerAnswer answer =
        askPrintServer(parent, title, [list](ApartWork& work) { return askForPrinters(work, *list); });
    if (answer == ServerAnswer::Silent) return std::nullopt;
    return *list;
}

}  // namespace platform
