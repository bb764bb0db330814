// The print server slow at every answer, or stopped at each step of a printout to its queue (at
// the print dialog's Print, as the job is handed over, in the help viewer's page setup; stopped
// before the dialog and while it is open: SilentServer_test.cpp): the window thread serves its
// events throughout, the user is told what happened, and nothing is left in the queue by a
// printout cancelled.
#include "Gestures.h"
#include "OpenGuide.h"
#include "PdfText.h"
#include "PrintDialogGestures.h"
#include "PrintQueueFixture.h"
#include "TestEnvironment.h"
#include "platform/printjob/dialogs/PrintDialog.h"
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <optional>

namespace {

using platform::PrintResult;
using print_queue::CancelWhen;
using print_queue::kNotAtPrint;
using print_queue::kPdfEntry;
using print_queue::kWaitingForTheServer;
using print_queue::kWaitingText;
using print_queue::numberedPages;
using print_queue::printedWords;
using print_queue::printersOffered;
using print_queue::PrintQueue;
using print_queue::PrivateCups;
using print_queue::privateCups;
using print_queue::QueueAnswers;

// Whether the server is held (stopped, from the relay's thread), for the window thread to read
// while it answers the user.
struct HeldServer {
    std::atomic<bool> held{false};
};

// The server stopped from the relay's thread the moment a request of `operation` reaches it, and
// going on again at the end of the test whatever happens.
class StoppedAt {
public:
    StoppedAt(ipp_op_t operation, HeldServer& server) {
        privateCups().relay().onRequest(operation, 0, [&server, this] {
            privateCups().pause();
            stopped_ = true;
            server.held = true;
        });
    }
    ~StoppedAt() { resume(); }
    // Returns once the server answers again.
    bool resume() {
        if (!stopped_.exchange(false)) return true;
        return privateCups().resume();
    }

private:
    std::atomic<bool> stopped_{false};
};

using ServerAtEachStep = PrintQueue;

// The server slower than the window that says it is waited for: every answer is held until that
// window shows, as for a server that answers only after a while. At each step (the printers as the
// dialog opens, the server at Print, the hand-over to the queue) the window says that the printout
// waits, with Cancel; the dialog then offers the queue, and the job reaches it.
class SlowerThanTheWindow {
public:
    SlowerThanTheWindow() {
        privateCups().relay().holdEveryAnswer();
        QObject::connect(&person_, &QTimer::timeout, [this] { letGoOnceWaitedFor(); });
        person_.start(10);
    }
    ~SlowerThanTheWindow() { privateCups().relay().letGo(); }
    SlowerThanTheWindow(const SlowerThanTheWindow&) = delete;
    SlowerThanTheWindow& operator=(const SlowerThanTheWindow&) = delete;

    // What each waiting window said, in the order they showed.
    QStringList waits;

private:
    // Lets go of what is held once a window says that it waits, and holds the answers on the
    // connections made after.
    void letGoOnceWaitedFor() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() != "printProgress" || !window->isVisible()) continue;
            const QString text = window->findChild<QLabel*>("printProgressText")->text();
            if (text != kWaitingForTheServer && text != kWaitingText) continue;
            if (window != shown_ || text != said_) waits << text;
            shown_ = window;
            said_ = text;
            privateCups().relay().letGo();
            privateCups().relay().holdEveryAnswer();
        }
    }

    QTimer person_;
    QPointer<QWidget> shown_;
    QString said_;
};

TEST_F(ServerAtEachStep, ASlowServerIsWaitedForWithAWindowAndTheJobReachesItsQueue) {
    QueueAnswers& recorder = realDialogs();
    print_queue::PatienceOnWord patience;
    recorder.patience = &patience;
    QStringList offered;
    const testing_support::PrintDialogAnswer answer(testing_support::offering(PrivateCups::kQueue),
                                                    [&](platform::PrintDialog* dialog) {
                                                        offered = printersOffered(dialog);
                                                        testing_support::choosePrinter(dialog, PrivateCups::kQueue);
                                                        testing_support::pressPrint(dialog);
                                                        if (dialog->isVisible()) testing_support::pressCancel(dialog);
                                                    });
    std::optional<SlowerThanTheWindow> slow(std::in_place);
    const PrintResult result = platform::printPages("Slow", numberedPages(2));
    const QStringList waits = slow->waits;
    slow.reset();
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
    EXPECT_TRUE(offered.contains(PrivateCups::kQueue)) << offered.join(", ").toStdString();
    EXPECT_EQ(waits, QStringList({kWaitingForTheServer, kWaitingForTheServer, kWaitingText}));
    ASSERT_EQ(result, PrintResult::Printed);
    const QList<print_queue::SpooledJob> jobs = newJobsOnceWritten(1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].printedPages(), QList<int>({1, 2}));
}

// Stopped once it has described the printers, as Print asks it again (for the printer's PPD, or,
// where Properties asked for it already, whether it answers): the window says that it waits, and
// takes Cancel while the server is stopped; the dialog says why and stays open as it was.
struct AtPrintCase {
    const char* name;
    bool propertiesOpened;
    ipp_op_t asked;
};

const AtPrintCase kAtPrintCases[] = {
    {"NothingOpened", false, IPP_OP_CUPS_GET_PPD},
    {"PropertiesOpened", true, IPP_OP_CUPS_GET_DEFAULT},
};

TEST_F(ServerAtEachStep, StoppedAtPrintTheDialogSaysWhyAndStaysOpen) {
    for (const AtPrintCase& atPrint : kAtPrintCases) {
        SCOPED_TRACE(atPrint.name);
        QueueAnswers& recorder = realDialogs();
        recorder.shown.clear();
        HeldServer server;
        std::optional<StoppedAt> stopped;
        const CancelWhen canceller(
            [&server](const QString& shown) { return server.held && shown == kWaitingForTheServer; });
        QString toldAtPrint;
        bool stayedOpen = false;
        QString chosenAfter;
        const qsizetype earlier = privateCups().jobs().size();
        const testing_support::PrintDialogAnswer answer(
            testing_support::offering(PrivateCups::kQueue), [&](platform::PrintDialog* dialog) {
                testing_support::choosePrinter(dialog, PrivateCups::kQueue);
                if (atPrint.propertiesOpened) testing_support::inProperties(dialog, [](QWidget*) {});
                stopped.emplace(atPrint.asked, server);
                testing_support::pressPrint(dialog);
                toldAtPrint = recorder.shown.join('\n');
                stayedOpen = dialog->isVisible();
                chosenAfter = dialog->findChild<QComboBox*>("printers")->currentText();
                if (dialog->isVisible()) testing_support::pressCancel(dialog);
            });
        const PrintResult result = platform::printPages("Stopped at Print", numberedPages(2));
        EXPECT_EQ(toldAtPrint.toStdString(), kNotAtPrint.toStdString());
        EXPECT_EQ(canceller.presses(), 1);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(chosenAfter.toStdString(), PrivateCups::kQueue.toStdString());
        EXPECT_EQ(result, PrintResult::Cancelled);
        ASSERT_TRUE(stopped && stopped->resume()) << privateCups().note().toStdString();
        EXPECT_EQ(privateCups().jobs().size(), earlier);
    }
}

// Stopped after each question the dialog asked, as the job is handed over (the queue looked up,
// the job made, its document sent): the window says that the printout waits for the queue, and
// Cancel leaves no job once the server goes on.
struct HandOverStep {
    const char* name;
    ipp_op_t operation;
};

const HandOverStep kHandOverSteps[] = {
    {"TheQueueLookedUp", IPP_OP_GET_PRINTER_ATTRIBUTES},
    {"TheJobMade", IPP_OP_CREATE_JOB},
    {"TheDocumentSent", IPP_OP_SEND_DOCUMENT},
};

void PrintTo(const HandOverStep& step, std::ostream* out) { *out << step.name; }

class StoppedInTheHandOver : public ServerAtEachStep, public ::testing::WithParamInterface<HandOverStep> {};

TEST_P(StoppedInTheHandOver, CancelEndsTheWaitAndLeavesNoJob) {
    const QStringList earlierJobs = privateCups().jobsOnServer();
    QueueAnswers& recorder = realDialogs();
    HeldServer server;
    StoppedAt stopped(GetParam().operation, server);
    // A click the window thread answers while the server is stopped.
    const CancelWhen canceller([&server](const QString& shown) { return server.held && shown == kWaitingText; });
    const testing_support::PrintDialogAnswer answer(testing_support::offering(PrivateCups::kQueue),
                                                    [&](platform::PrintDialog* dialog) {
                                                        testing_support::choosePrinter(dialog, PrivateCups::kQueue);
                                                        testing_support::pressPrint(dialog);
                                                        if (dialog->isVisible()) testing_support::pressCancel(dialog);
                                                    });
    const PrintResult result = platform::printPages("Stopped later", numberedPages(3));
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
    EXPECT_EQ(canceller.presses(), 1);
    EXPECT_EQ(result, PrintResult::Cancelled);
    ASSERT_TRUE(stopped.resume()) << privateCups().note().toStdString();
    // A job made is withdrawn, out of the queue's history too, once the server reads the request.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return privateCups().jobsOnServer() == earlierJobs; }, testing_support::kEventWaitMs))
        << privateCups().jobsOnServer().join(", ").toStdString();
    EXPECT_EQ(newJobs().size(), 0);
}

INSTANTIATE_TEST_SUITE_P(AfterEachQuestion, StoppedInTheHandOver, ::testing::ValuesIn(kHandOverSteps),
                         [](const ::testing::TestParamInfo<HandOverStep>& info) { return info.param.name; });

// The private queue as the user's default printer while it lives, so that the help viewer offers
// its page setup.
class DefaultQueue {
public:
    DefaultQueue() : saved_(qgetenv("LPDEST")) { qputenv("LPDEST", PrivateCups::kQueue.toUtf8()); }
    ~DefaultQueue() { qputenv("LPDEST", saved_); }
    DefaultQueue(const DefaultQueue&) = delete;
    DefaultQueue& operator=(const DefaultQueue&) = delete;

private:
    QByteArray saved_;
};

// Stopped while the help viewer's page setup is open: its paper chosen and OK ask the server
// nothing, the print dialog offers the printers described before, and Print for the queue then
// waits, says why and stays open for a PDF file, which takes the paper chosen.
TEST_F(ServerAtEachStep, StoppedInTheHelpViewersPageSetupNothingWaitsButPrintForTheQueue) {
    const DefaultQueue defaultQueue;
    QueueAnswers& recorder = realDialogs();
    help::RuvEvaz* viewer = openGuide(QStringLiteral(HELP_FIXTURE_DIR));
    ASSERT_NE(viewer, nullptr);
    bool stopped = false;
    QTimer inPageSetup;
    QObject::connect(&inPageSetup, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() != "pageSetup" || !window->isVisible()) continue;
            inPageSetup.stop();
            privateCups().pause();
            stopped = true;
            auto* papers = window->findChild<QComboBox*>("pageSizeCombo");
            papers->setCurrentIndex(papers->findText("A5"));
            testing_support::clickRadio(window->findChild<QRadioButton*>("landscape"));
            testing_support::click(window->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        }
    });
    inPageSetup.start(10);
    QString toldAtPrint;
    QString offeredFirst;
    const QString pdf = testing_support::dataHome() + "/help.pdf";
    const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
        offeredFirst = dialog->findChild<QComboBox*>("printers")->currentText();
        testing_support::pressPrint(dialog);
        toldAtPrint = recorder.shown.join('\n');
        if (!dialog->isVisible()) return;
        testing_support::choosePrinter(dialog, kPdfEntry);
        testing_support::typeFileName(dialog, pdf);
        testing_support::pressPrint(dialog);
        if (dialog->isVisible()) testing_support::pressCancel(dialog);
    });
    viewer->BtnPrint_MouseDown();
    EXPECT_EQ(toldAtPrint.toStdString(), kNotAtPrint.toStdString());
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), kNotAtPrint.toStdString());
    EXPECT_TRUE(stopped);
    EXPECT_EQ(offeredFirst.toStdString(), PrivateCups::kQueue.toStdString());
    EXPECT_TRUE(printedWords(pdf).contains("Welcome")) << printedWords(pdf).toStdString();
    EXPECT_TRUE(testing_support::runTool("pdfinfo", {pdf}).contains("595 x 420 pts (A5)"));
    viewer->close();
    if (stopped) {
        EXPECT_TRUE(privateCups().resume()) << privateCups().note().toStdString();
    }
}

}  // namespace
