#pragma once
// What the print-queue tests share: printouts whose pages say their number, the recorder's
// answers with the private queue as the printer, Cancel pressed in the progress window, and the
// fixture that skips where no CUPS server runs, begins without a printout folder and leaves the
// server as it found it.
#include "PrintQueueEnvironment.h"
#include "platform/Messages.h"
#include "platform/printjob/dialogs/PrintDialog.h"
#include "platform/printjob/server/PrintServerCheck.h"
#include "platform/printjob/PagedPrintRun.h"
#include "platform/printjob/server/QueueHandOver.h"
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>
#include <ostream>

namespace platform {

// How a printout, or its hand-over to the queue, ended, as a failed expectation says it.
inline void PrintTo(PrintResult result, std::ostream* out) {
    *out << (result == PrintResult::Printed ? "Printed" : result == PrintResult::Cancelled ? "Cancelled" : "Failed");
}
inline void PrintTo(HandOver::Outcome outcome, std::ostream* out) {
    *out << (outcome == HandOver::Outcome::Queued      ? "Queued"
             : outcome == HandOver::Outcome::Cancelled ? "Cancelled"
                                                       : "Failed");
}

}  // namespace platform

namespace print_queue {

// Page n reads "Page<n>".
platform::DrawPages numberedPages(int count);

// Pages each covered by a picture of noise, which the PDF cannot compress: about 290 KB a page,
// so that a document of a few pages is as large as a case needs and quick to draw.
platform::DrawPages noisyPages(int count);

// The jobs beyond the `earlier` ones, once `count` of them are there: the server writes a job's
// control file a moment after it has answered the job's last request.
QList<SpooledJob> jobsOnceWritten(qsizetype earlier, qsizetype count);

// Where printouts wait for the queue, in the user's cache; each test begins without it.
QString printoutFolder();

// A silence of the server borne until the test says, whatever the clock: a test acts while the
// program waits, which a busy machine could otherwise end first. Read on the window thread.
class PatienceOnWord : public platform::ServerPatience {
public:
    bool outlasted(qint64) const override { return std::exchange(endsWait_, false); }
    // The wait under way is borne no longer; later ones are borne again.
    void endTheWait() { endsWait_ = true; }

private:
    mutable bool endsWait_ = false;
};

// The recorder's answers, with `printer` (the private queue unless set) as the printer, and the
// dialog bearing a silence as `patience` does where one is set (else by the clock). Each
// message is also written out the moment it is shown, so that a test that hangs or is ended
// still says what the user was told.
class QueueAnswers : public platform::RecordingMessages {
public:
    void msgBox(const QString& text) override;
    bool printDialog(platform::PrintSettings& settings, QWidget* parent, int pageCount, const platform::PrintDialogShow& show) override;
    QString printer = PrivateCups::kQueue;
    QString file;  // the PDF file proposed; empty: the dialog's own proposal
    const platform::ServerPatience* patience = nullptr;
};

// Installs `replacement` (nullptr: Qt's own dialogs) for the scope of a test.
class MessagesScope {
public:
    explicit MessagesScope(std::unique_ptr<platform::Messages> replacement)
        : replaced_(platform::installMessages(std::move(replacement))) {}
    ~MessagesScope() { platform::installMessages(std::move(replaced_)); }

private:
    std::unique_ptr<platform::Messages> replaced_;
};

// What the progress window shows once every page is written and the printout goes to the queue.
inline const QString kWaitingText = QStringLiteral("Waiting for the print queue");
// And while the printout waits for the print server's answer to a question.
inline const QString kWaitingForTheServer = QStringLiteral("Waiting for the print server");

// What the user is told where the server does not answer as the print dialog opens, and at its
// Print for a printer.
inline const QString kOnlyAFile =
    QStringLiteral("The print server does not answer, so only printing to a PDF file is offered.");
inline const QString kNotAtPrint = QStringLiteral(
    "The print server does not answer, so the printout cannot go to a printer now. Choose \"Print to File (PDF)\", "
    "or press Print again once the server answers.");
inline const QString kPdfEntry = QStringLiteral("Print to File (PDF)");

// The printers the print dialog offers, as listed.
QStringList printersOffered(const platform::PrintDialog* dialog);

// The words of a PDF's text, in order.
QString printedWords(const QString& pdf);

// Acts on the progress window, once, as soon as `due` says so for the text it shows.
class WhenShown {
public:
    WhenShown(std::function<bool(const QString& shown)> due, std::function<void(QWidget& window)> act);
    int times = 0;

private:
    std::function<bool(const QString&)> due_;
    std::function<void(QWidget&)> act_;
    QTimer timer_;
};

// An environment variable of the test's for the scope of a test.
class Variable {
public:
    Variable(const char* name, const QByteArray& value) : name_(name), saved_(qgetenv(name)) { qputenv(name, value); }
    ~Variable() { qputenv(name_, saved_); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* name_;
    QByteArray saved_;
};

// A stopped queue of the private server's for the length of a test, however it ends: like the
// test's own, or described by the PPD `ppd`.
class AddedQueue {
public:
    explicit AddedQueue(QString name, const QString& ppd = QString());
    ~AddedQueue();
    AddedQueue(const AddedQueue&) = delete;
    AddedQueue& operator=(const AddedQueue&) = delete;
    const bool added;

private:
    QString name_;
};

// Presses Cancel in the progress window, once, as soon as `due` says so for the text it shows.
class CancelWhen : public WhenShown {
public:
    explicit CancelWhen(std::function<bool(const QString& shown)> due);
    int presses() const { return times; }
};

class PrintQueue : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QList<SpooledJob> newJobs() const { return privateCups().jobs().mid(earlierJobs_); }
    QList<SpooledJob> newJobsOnceWritten(qsizetype count) const { return jobsOnceWritten(earlierJobs_, count); }
    // The program's own dialogs for the rest of the test, with the private queue proposed and the
    // messages recorded.
    QueueAnswers& realDialogs();

private:
    qsizetype earlierJobs_ = 0;
    std::optional<MessagesScope> dialogs_;
};

}  // namespace print_queue
