// A print server that does not answer, stopped or taking requests it never answers, met as the
// print dialog opens and at its Print: the dialog takes what the user does while it asks, says
// that it waits with Cancel in a window that leaves the Name row in sight, then offers a PDF file
// alone, which prints, and offers the printers once the server answers again, the word that it
// does not answer gone; Escape, closing the dialog or quitting ends the wait at once;
// the choice of another printer and its Properties ask it nothing; once the server answers again,
// printing to its queues works.
#include "Gestures.h"
#include "PdfText.h"
#include "PrintDialogGestures.h"
#include "PrintQueueFixture.h"
#include "TestEnvironment.h"
#include "platform/printjob/dialogs/PrintDialog.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace {

using platform::PrintResult;
using print_queue::CancelWhen;
using print_queue::kNotAtPrint;
using print_queue::kOnlyAFile;
using print_queue::kPdfEntry;
using print_queue::kWaitingForTheServer;
using print_queue::numberedPages;
using print_queue::printedWords;
using print_queue::printersOffered;
using print_queue::PrintQueue;
using print_queue::PrivateCups;
using print_queue::privateCups;
using print_queue::QueueAnswers;
using testing_support::afterBeingTold;
using testing_support::offering;

const QString kOtherQueue = QStringLiteral("Cobaltquill_Other");

struct Silence {
    const char* name;
    std::function<void()> begin;
    std::function<bool()> end;  // returns once the server answers again
};

const Silence kSilences[] = {
    {"Stopped", [] { privateCups().pause(); }, [] { return privateCups().resume(); }},
    {"TakesRequestsAndNeverAnswers", [] { privateCups().relay().holdEveryAnswer(); },
     [] {
         privateCups().relay().letGo();
         return true;
     }},
};

void PrintTo(const Silence& silence, std::ostream* out) { *out << silence.name; }

// The server silent from its start to its end, or to the end of the test.
class Silenced {
public:
    explicit Silenced(const Silence& silence) : silence_(silence) { silence_.begin(); }
    ~Silenced() { end(); }
    bool end() { return !std::exchange(silent_, false) || silence_.end(); }

private:
    const Silence& silence_;
    bool silent_ = true;
};

// The window beside the dialog that says it waits for the server, where it shows.
QWidget* waitingWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "printProgress" && window->isVisible() &&
            window->findChild<QLabel*>("printProgressText")->text() == kWaitingForTheServer)
            return window;
    return nullptr;
}

// The message box showing `text`, where one shows.
QMessageBox* boxShowing(const QString& text) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible() && box->text() == text) return box;
    return nullptr;
}

// The dialog's Name row on the screen: its label, the list of printers and Properties.
QRect nameRow(platform::PrintDialog* dialog) {
    const auto* printers = dialog->findChild<QComboBox*>("printers");
    QRect row;
    for (const QWidget* part : dialog->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(part);
        if (part == printers || part->objectName() == "properties" || (label && label->buddy() == printers))
            row |= QRect(part->mapToGlobal(QPoint(0, 0)), part->size());
    }
    return row;
}

// Where the window that says it waits covers the dialog's Name row; empty where it does not, or
// where none shows.
QRect waitingOverNameRow(platform::PrintDialog* dialog) {
    const QWidget* waiting = waitingWindow();
    return waiting ? waiting->frameGeometry().intersected(nameRow(dialog)) : QRect();
}

class SilentServer : public PrintQueue, public ::testing::WithParamInterface<Silence> {
protected:
    // No wait ends by itself until a test says: each test acts while the program waits.
    QueueAnswers& realDialogs() {
        QueueAnswers& recorder = PrintQueue::realDialogs();
        recorder.patience = &patience_;
        return recorder;
    }
    print_queue::PatienceOnWord patience_;
    // Once the server answers again, the dialog offers its queue, and a printout reaches it.
    void printsToTheQueueAgain(QueueAnswers& recorder, const QString& queue = PrivateCups::kQueue) {
        recorder.shown.clear();
        const testing_support::PrintDialogAnswer answer(offering(queue), [&](platform::PrintDialog* dialog) {
            testing_support::choosePrinter(dialog, queue);
            testing_support::pressPrint(dialog);
            if (dialog->isVisible()) testing_support::pressCancel(dialog);
        });
        const PrintResult result = platform::printPages("Answered", numberedPages(2));
        EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
        ASSERT_EQ(result, PrintResult::Printed);
        expectOneJobOn(queue);
    }
    void expectOneJobOn(const QString& queue) {
        const QList<print_queue::SpooledJob> jobs = newJobsOnceWritten(1);
        ASSERT_EQ(jobs.size(), 1);
        EXPECT_EQ(jobs[0].printedPages(), QList<int>({1, 2}));
        EXPECT_TRUE(jobs[0].attribute("job-printer-uri").join(' ').endsWith("/" + queue))
            << jobs[0].attribute("job-printer-uri").join(' ').toStdString();
    }
};

// While the window beside it says that the server is waited for, the dialog takes what is typed;
// once the server was given up, it offers a PDF file alone, which prints.
TEST_P(SilentServer, WhileWaitingTheDialogTakesWhatIsTypedThenOffersAPdfFileAloneWhichPrints) {
    QueueAnswers& recorder = realDialogs();
    Silenced silenced(GetParam());
    const QString pdf = testing_support::dataHome() + "/silent.pdf";
    QString typedWhileWaiting;
    QRect waitingOver;
    QStringList offered;
    const testing_support::PrintDialogAnswer answer(
        [](platform::PrintDialog*) { return waitingWindow() != nullptr; }, [&](platform::PrintDialog* dialog) {
            testing_support::pasteFileName(dialog, pdf);
            typedWhileWaiting = dialog->findChild<QLineEdit*>("filename")->text();
            EXPECT_TRUE(waitingWindow() != nullptr) << "the dialog took the name only once the wait was over";
            if (QWidget* waiting = waitingWindow()) waitingOver = waiting->frameGeometry().intersected(nameRow(dialog));
            patience_.endTheWait();
            EXPECT_TRUE(QTest::qWaitFor([&] { return recorder.shown.contains(kOnlyAFile); },
                                        testing_support::kEventWaitMs));
            offered = printersOffered(dialog);
            testing_support::pressPrint(dialog);
            if (dialog->isVisible()) testing_support::pressCancel(dialog);
        });
    const PrintResult result = platform::printPages("Silent", numberedPages(2));
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), kOnlyAFile.toStdString());
    EXPECT_EQ(typedWhileWaiting.toStdString(), pdf.toStdString());
    EXPECT_TRUE(waitingOver.isEmpty()) << "the waiting window covers the Name row at " << waitingOver.x() << ","
                                       << waitingOver.y() << " " << waitingOver.width() << "x" << waitingOver.height();
    EXPECT_EQ(offered, QStringList{kPdfEntry});
    ASSERT_EQ(result, PrintResult::Printed);
    EXPECT_EQ(printedWords(pdf).toStdString(), "Page1 Page2");
    ASSERT_TRUE(silenced.end()) << privateCups().note().toStdString();
    printsToTheQueueAgain(recorder);
}

// Cancel in the window beside the dialog stops the wait: the user is told, and a PDF file alone
// is offered.
TEST_P(SilentServer, CancelWhileWaitingLeavesTheDialogWithAPdfFileAlone) {
    QueueAnswers& recorder = realDialogs();
    Silenced silenced(GetParam());
    const CancelWhen canceller([](const QString& shown) { return shown == kWaitingForTheServer; });
    QStringList offered;
    const testing_support::PrintDialogAnswer answer(afterBeingTold(recorder.shown, kOnlyAFile),
                                                    [&](platform::PrintDialog* dialog) {
                                                        offered = printersOffered(dialog);
                                                        testing_support::pressCancel(dialog);
                                                    });
    const PrintResult result = platform::printPages("Silent", numberedPages(2));
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), kOnlyAFile.toStdString());
    EXPECT_EQ(canceller.presses(), 1);
    EXPECT_EQ(offered, QStringList{kPdfEntry});
    EXPECT_EQ(result, PrintResult::Cancelled);
}

// A dialog that gave up the server offers its printers once it answers again, and prints there.
TEST_P(SilentServer, ADialogThatGaveUpOffersThePrintersOnceTheServerAnswersAgain) {
    QueueAnswers& recorder = realDialogs();
    Silenced silenced(GetParam());
    const CancelWhen canceller([](const QString& shown) { return shown == kWaitingForTheServer; });
    bool answersAgain = false;
    const testing_support::PrintDialogAnswer answer(afterBeingTold(recorder.shown, kOnlyAFile),
                                                    [&](platform::PrintDialog* dialog) {
                                                        answersAgain = silenced.end();
                                                        EXPECT_TRUE(QTest::qWaitFor(
                                                            [&] { return offering(PrivateCups::kQueue)(dialog); },
                                                            testing_support::kEventWaitMs));
                                                        testing_support::choosePrinter(dialog, PrivateCups::kQueue);
                                                        testing_support::pressPrint(dialog);
                                                        if (dialog->isVisible()) testing_support::pressCancel(dialog);
                                                    });
    const PrintResult result = platform::printPages("Answered later", numberedPages(2));
    ASSERT_TRUE(answersAgain) << privateCups().note().toStdString();
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), kOnlyAFile.toStdString());
    EXPECT_EQ(recorder.withdrawn.join('\n').toStdString(), kOnlyAFile.toStdString());
    ASSERT_EQ(result, PrintResult::Printed);
    expectOneJobOn(PrivateCups::kQueue);
}

// The box saying that the server does not answer, still up when it answers again, goes as the
// printers come.
TEST_P(SilentServer, TheWordThatTheServerDoesNotAnswerGoesOnceItAnswersAgain) {
    const print_queue::MessagesScope qtOwn(nullptr);
    Silenced silenced(GetParam());
    // Qt's own box bears the silence by the clock: Cancel ends the wait where its window comes
    // first, the clock where the machine is slower; the user is told either way.
    const CancelWhen canceller([](const QString& shown) { return shown == kWaitingForTheServer; });
    bool answersAgain = false;
    bool told = false;
    bool goneOnceOffered = false;
    const testing_support::PrintDialogAnswer answer(
        [](platform::PrintDialog*) { return boxShowing(kOnlyAFile) != nullptr; }, [&](platform::PrintDialog* dialog) {
            told = true;
            answersAgain = silenced.end();
            goneOnceOffered = QTest::qWaitFor(
                [&] { return offering(PrivateCups::kQueue)(dialog) && !boxShowing(kOnlyAFile); },
                testing_support::kEventWaitMs);
            testing_support::pressCancel(dialog);
        });
    EXPECT_EQ(platform::printPages("Answered later", numberedPages(2)), PrintResult::Cancelled);
    ASSERT_TRUE(answersAgain) << privateCups().note().toStdString();
    EXPECT_TRUE(told);
    EXPECT_TRUE(goneOnceOffered) << "the box stays up over the printers offered";
    EXPECT_EQ(boxShowing(kOnlyAFile), nullptr);
}

// Escape, or closing the dialog, while it waits for the server ends the printout there and then:
// the wait is not sat out, so no one is told that the server does not answer, and the question is
// given up, its connection closed, while the server is still silent.
struct EndingGesture {
    const char* name;
    std::function<void(platform::PrintDialog*)> end;
};

const EndingGesture kEndingGestures[] = {
    {"Escape", [](platform::PrintDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }},
    {"Closed", [](platform::PrintDialog* dialog) { dialog->close(); }},
};

TEST_P(SilentServer, EscapeOrClosingTheDialogWhileWaitingEndsThePrintoutAtOnce) {
    QueueAnswers& recorder = realDialogs();
    Silenced silenced(GetParam());
    for (const EndingGesture& gesture : kEndingGestures) {
        SCOPED_TRACE(gesture.name);
        recorder.shown.clear();
        bool waiting = false;
        int closedBefore = 0;
        const testing_support::PrintDialogAnswer answer(
            [](platform::PrintDialog*) { return waitingWindow() != nullptr; }, [&](platform::PrintDialog* dialog) {
                waiting = true;
                closedBefore = privateCups().relay().connectionsClosedByClients();
                gesture.end(dialog);
            });
        EXPECT_EQ(platform::printPages("Ended", numberedPages(2)), PrintResult::Cancelled);
        EXPECT_TRUE(waiting);
        EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
        EXPECT_TRUE(QTest::qWaitFor([&] { return privateCups().relay().connectionsClosedByClients() > closedBefore; },
                                    testing_support::kEventWaitMs))
            << "the question to the server goes on after the dialog ended";
    }
    ASSERT_TRUE(silenced.end()) << privateCups().note().toStdString();
    printsToTheQueueAgain(recorder);
}

// The server goes silent while the dialog is open: Print for its queue waits apart, with Cancel,
// and leaves the dialog open for a PDF file.
TEST_P(SilentServer, InTheOpenDialogPrintForTheQueueWaitsApartAndTheDialogStaysOpenForAFile) {
    QueueAnswers& recorder = realDialogs();
    std::optional<Silenced> silenced;
    platform::PrintDialog* shownDialog = nullptr;
    QRect waitingOver;
    // At Print: on a busy machine the printers may be waited for as the dialog opens too.
    const CancelWhen canceller([&](const QString& shown) {
        if (!silenced || shown != kWaitingForTheServer) return false;
        waitingOver = waitingOverNameRow(shownDialog);
        return true;
    });
    QString toldAtPrint;
    const QString pdf = testing_support::dataHome() + "/afterwards.pdf";
    const testing_support::PrintDialogAnswer answer(offering(PrivateCups::kQueue), [&](platform::PrintDialog* dialog) {
        shownDialog = dialog;
        testing_support::choosePrinter(dialog, PrivateCups::kQueue);
        silenced.emplace(GetParam());
        testing_support::pressPrint(dialog);
        toldAtPrint = recorder.shown.join('\n');
        if (!dialog->isVisible()) return;
        testing_support::choosePrinter(dialog, kPdfEntry);
        testing_support::typeFileName(dialog, pdf);
        testing_support::pressPrint(dialog);
        if (dialog->isVisible()) testing_support::pressCancel(dialog);
    });
    const PrintResult result = platform::printPages("Silent later", numberedPages(2));
    EXPECT_EQ(toldAtPrint.toStdString(), kNotAtPrint.toStdString());
    EXPECT_EQ(canceller.presses(), 1);
    EXPECT_TRUE(waitingOver.isEmpty()) << "the waiting window covers the Name row";
    ASSERT_EQ(result, PrintResult::Printed);
    EXPECT_EQ(printedWords(pdf).toStdString(), "Page1 Page2");
    EXPECT_EQ(newJobs().size(), 0);
    ASSERT_TRUE(silenced && silenced->end()) << privateCups().note().toStdString();
    printsToTheQueueAgain(recorder);
}

// The server goes silent while the dialog is open: another printer chosen asks it nothing, the
// printers having been listed as the dialog opened; its Properties wait for its own description
// with a window, and given up, offer what the server listed of it, without a word; the paper
// chosen there holds for a PDF file too, which asks no server and prints.
TEST_P(SilentServer, InTheOpenDialogAnotherPrinterAsksNothingAndItsPropertiesFallBackToTheList) {
    const print_queue::AddedQueue other(kOtherQueue);
    ASSERT_TRUE(other.added) << privateCups().note().toStdString();
    QueueAnswers& recorder = realDialogs();
    std::optional<Silenced> silenced;
    QString shownAfterChoice;
    QRect waitingOver;
    int waitedForTheDescription = 0;
    QStringList told;
    const QString pdf = testing_support::dataHome() + "/chosen.pdf";
    const testing_support::PrintDialogAnswer answer(offering(kOtherQueue), [&](platform::PrintDialog* dialog) {
        testing_support::choosePrinter(dialog, PrivateCups::kQueue);
        silenced.emplace(GetParam());
        testing_support::pickPrinter(dialog, kOtherQueue);
        shownAfterChoice = dialog->findChild<QComboBox*>("printers")->currentText();
        const print_queue::WhenShown givenUp([](const QString& shown) { return shown == kWaitingForTheServer; },
                                             [&](QWidget&) {
                                                 waitingOver = waitingOverNameRow(dialog);
                                                 patience_.endTheWait();
                                             });
        testing_support::choosePaper(dialog, "A5", "landscape");
        waitedForTheDescription = givenUp.times;
        told = recorder.shown;
        testing_support::choosePrinter(dialog, kPdfEntry);
        testing_support::typeFileName(dialog, pdf);
        testing_support::pressPrint(dialog);
        if (dialog->isVisible()) testing_support::pressCancel(dialog);
    });
    const PrintResult result = platform::printPages("Chosen later", numberedPages(2));
    EXPECT_EQ(told.join('\n').toStdString(), "");
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
    EXPECT_EQ(shownAfterChoice.toStdString(), kOtherQueue.toStdString());
    EXPECT_EQ(waitedForTheDescription, 1);
    EXPECT_TRUE(waitingOver.isEmpty()) << "the waiting window covers the Name row";
    ASSERT_EQ(result, PrintResult::Printed);
    EXPECT_EQ(printedWords(pdf).toStdString(), "Page1 Page2");
    EXPECT_TRUE(testing_support::runTool("pdfinfo", {pdf}).contains("595 x 420 pts (A5)"));
    EXPECT_EQ(newJobs().size(), 0);
    ASSERT_TRUE(silenced && silenced->end()) << privateCups().note().toStdString();
    printsToTheQueueAgain(recorder, kOtherQueue);
}

// Quitting while the dialog waits for the server ends the printout at once, the wait not sat out.
TEST_P(SilentServer, QuittingWhileWaitingEndsThePrintout) {
    QueueAnswers& recorder = realDialogs();
    const Silenced silenced(GetParam());
    bool quitAsked = false;
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&] {
        if (!quitAsked && waitingWindow()) {
            QCoreApplication::exit(0);
            quitAsked = true;
        }
    });
    person.start(1);
    PrintResult result = PrintResult::Printed;
    // As in the program: the printout runs from the application's event loop, which quitting ends.
    QTimer::singleShot(0, [&] { result = platform::printPages("Silent", numberedPages(2)); });
    QCoreApplication::exec();
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
    EXPECT_TRUE(quitAsked);
    EXPECT_EQ(result, PrintResult::Cancelled);
}

INSTANTIATE_TEST_SUITE_P(Silences, SilentServer, ::testing::ValuesIn(kSilences),
                         [](const ::testing::TestParamInfo<Silence>& info) { return info.param.name; });

}  // namespace
