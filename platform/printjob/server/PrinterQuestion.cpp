#include "platform/printjob/server/PrinterQuestion.h"
#include "platform/printjob/apart/PrintProgressWindow.h"
#include "platform/printjob/apart/PrintWorker.h"
#include "platform/printjob/server/PrintServerCheck.h"

namespace platform {

namespace {

// How often the question is looked at.
constexpr int kQuestionLookMs = 20;
// Once given up, a question that failed is asked again after this long.
constexpr int kAskAgainMs = 1000;

}  // namespace

PrinterQuestion::PrinterQuestion(QWidget* dialog, const QWidget* waitedFor, const QString& title,
                                 const ServerPatience& patience)
    : QObject(dialog), patience_(patience), waiting_(new PrintProgressWindow(dialog, title.isEmpty() ? QStringLiteral("Printing") : title,
                                       [] { return QStringLiteral("Waiting for the print server"); })),
      waitedFor_(waitedFor) {
    setObjectName(QStringLiteral("printerQuestion"));
    connect(waiting_, &PrintProgressWindow::cancelled, this, &PrinterQuestion::giveUp);
    connect(&looking_, &QTimer::timeout, this, &PrinterQuestion::look);
}

PrinterQuestion::~PrinterQuestion() {
    if (work_) work_->cancel();
    delete waiting_;
}

void PrinterQuestion::ask() {
    printers_ = std::make_shared<PrinterList>();
    answer_ = std::make_shared<ServerAnswer>(ServerAnswer::Silent);
    // Told through the heap, which the hand-over at the question's end publishes.
    work_ = askServerApart([printers = printers_, answer = answer_](ApartWork& work) {
        *answer = askForPrinters(work, *printers);
    });
    silence_ = std::make_unique<ServerSilence>(*work_, patience_);
    sinceAsked_.start();
    looking_.start(kQuestionLookMs);
}

void PrinterQuestion::look() {
    if (work_->isDone()) {
        looking_.stop();
        waiting_->hide();
        // No server at all is no silence: none is offered, and nothing said.
        if (*answer_ == ServerAnswer::Answered || (!gaveUp_ && *answer_ == ServerAnswer::Unreachable)) {
            emit answered();
            return;
        }
        // Failed: the user is told once, and the server asked again.
        giveUp();
        QTimer::singleShot(kAskAgainMs, this, &PrinterQuestion::ask);
        return;
    }
    if (gaveUp_) return;
    if (silence_->tooLong())
        giveUp();
    else if (!waiting_->isVisible() && sinceAsked_.elapsed() >= PrintProgressWindow::kShowAfterMs)
        waiting_->showBeside(waitedFor_);
}

void PrinterQuestion::giveUp() {
    if (std::exchange(gaveUp_, true)) return;
    waiting_->hide();
    emit gaveUp();
}

}  // namespace platform
