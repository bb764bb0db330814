// Keys pressed while the print dialog asks for the printers, the server's answers held back as by
// a server late to answer: each acts on what the dialog showed when it was pressed. Print, or
// Return, while it showed a PDF file alone prints to that file, never to a printer that came
// later; what the user did meanwhile keeps the file chosen once the printers come; where the user
// did nothing, the printer proposed is chosen as they come.
#include "PdfText.h"
#include "PrintDialogGestures.h"
#include "PrintQueueFixture.h"
#include "TestEnvironment.h"
#include "platform/printjob/dialogs/PrintDialog.h"
#include "platform/printjob/server/PrinterQuestion.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using platform::PrintResult;
using print_queue::kPdfEntry;
using print_queue::numberedPages;
using print_queue::printedWords;
using print_queue::PrintQueue;
using print_queue::PrivateCups;
using print_queue::privateCups;
using print_queue::QueueAnswers;

class KeysWhileAsking : public PrintQueue {
protected:
    // The real dialog, the server's answers held back from now on, and borne however long a busy
    // machine takes to act on them.
    QueueAnswers& realDialogWithAnswersHeld() {
        QueueAnswers& recorder = realDialogs();
        recorder.patience = &patience_;
        privateCups().relay().holdEveryAnswer();
        return recorder;
    }

private:
    print_queue::PatienceOnWord patience_;
};

QString chosenPrinter(platform::PrintDialog* dialog) {
    return dialog->findChild<QComboBox*>("printers")->currentText();
}

struct Confirmation {
    const char* name;
    std::function<void(platform::PrintDialog*)> confirm;
};

const Confirmation kConfirmations[] = {
    {"PrintClicked", testing_support::pressPrint},
    {"ReturnInTheFilesName",
     [](platform::PrintDialog* dialog) { QTest::keyClick(dialog->findChild<QLineEdit*>("filename"), Qt::Key_Return); }},
};

TEST_F(KeysWhileAsking, PrintWhileAPdfFileAloneShowsPrintsToThatFile) {
    QueueAnswers& recorder = realDialogWithAnswersHeld();
    for (const Confirmation& confirmation : kConfirmations) {
        SCOPED_TRACE(confirmation.name);
        QString shownAtPrint;
        const QString pdf = testing_support::dataHome() + "/early " + confirmation.name + ".pdf";
        const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
            testing_support::pasteFileName(dialog, pdf);
            shownAtPrint = chosenPrinter(dialog);
            confirmation.confirm(dialog);
            if (dialog->isVisible()) testing_support::pressCancel(dialog);
        });
        const PrintResult result = platform::printPages(QStringLiteral("Early %1").arg(confirmation.name),
                                                        numberedPages(2));
        EXPECT_EQ(shownAtPrint.toStdString(), kPdfEntry.toStdString());
        ASSERT_EQ(result, PrintResult::Printed);
        EXPECT_EQ(printedWords(pdf).toStdString(), "Page1 Page2");
    }
    privateCups().relay().letGo();
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
    EXPECT_EQ(newJobs().size(), 0);
}

// Return pressed the moment the printers are answered, the user having done nothing before: it
// acts on what the dialog showed, a PDF file alone; the printers come after it.
TEST_F(KeysWhileAsking, ReturnPressedAsThePrintersAreAnsweredActsOnWhatTheDialogShowed) {
    QueueAnswers& recorder = realDialogWithAnswersHeld();
    recorder.file = testing_support::dataHome() + "/as answered.pdf";
    QString shownAtReturn;
    const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
        auto* question = dialog->findChild<platform::PrinterQuestion*>("printerQuestion");
        ASSERT_NE(question, nullptr);
        QObject::connect(question, &platform::PrinterQuestion::answered, dialog, [&shownAtReturn, dialog] {
            shownAtReturn = chosenPrinter(dialog);
            QTest::keyClick(dialog->findChild<QLineEdit*>("filename"), Qt::Key_Return);
        });
        privateCups().relay().letGo();
    });
    const PrintResult result = platform::printPages("As answered", numberedPages(2));
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
    EXPECT_EQ(shownAtReturn.toStdString(), kPdfEntry.toStdString());
    ASSERT_EQ(result, PrintResult::Printed);
    EXPECT_EQ(printedWords(recorder.file).toStdString(), "Page1 Page2");
    EXPECT_EQ(newJobs().size(), 0);
}

// The window that says the printers are waited for, where it shows.
bool waitingShows() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget* window) {
        return window->objectName() == "printProgress" && window->isVisible();
    });
}

// Printers answered while the list of printers is open: the open list is left as it shows, the PDF
// file alone; once it closes, the printers are offered. A list opened before the window that says
// the printers are waited for shows stays open as it shows.
struct OpenListCase {
    const char* name;
    bool openedBeforeTheWindow;
};

const OpenListCase kOpenListCases[] = {
    {"OpenedBeforeTheWaitingWindow", true},
    // As on a busy machine.
    {"OpenedOnceTheWaitingWindowShows", false},
};

TEST_F(KeysWhileAsking, PrintersAnsweredWhileTheListIsOpenComeOnceItCloses) {
    for (const OpenListCase& opened : kOpenListCases) {
        SCOPED_TRACE(opened.name);
        QueueAnswers& recorder = realDialogWithAnswersHeld();
        bool openOnceWaiting = false;
        QStringList whileOpen;
        bool stillOpen = false;
        QStringList onceClosed;
        const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
            auto* printers = dialog->findChild<QComboBox*>("printers");
            if (opened.openedBeforeTheWindow) printers->showPopup();
            EXPECT_TRUE(QTest::qWaitFor(waitingShows, testing_support::kEventWaitMs));
            if (!opened.openedBeforeTheWindow) printers->showPopup();
            openOnceWaiting = printers->view()->isVisible();
            auto* question = dialog->findChild<platform::PrinterQuestion*>("printerQuestion");
            ASSERT_NE(question, nullptr);
            bool answered = false;
            // Queued after the dialog's own taking of the answer.
            QObject::connect(question, &platform::PrinterQuestion::answered, dialog, [&] {
                QMetaObject::invokeMethod(dialog, [&] {
                    whileOpen = print_queue::printersOffered(dialog);
                    stillOpen = printers->view()->isVisible();
                    answered = true;
                }, Qt::QueuedConnection);
            });
            privateCups().relay().letGo();
            EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, testing_support::kEventWaitMs));
            printers->hidePopup();
            EXPECT_TRUE(QTest::qWaitFor([&] { return testing_support::offering(PrivateCups::kQueue)(dialog); },
                                        testing_support::kEventWaitMs));
            onceClosed = print_queue::printersOffered(dialog);
            testing_support::pressCancel(dialog);
        });
        EXPECT_EQ(platform::printPages("Open list", numberedPages(2)), PrintResult::Cancelled);
        EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
        EXPECT_TRUE(openOnceWaiting);
        EXPECT_EQ(whileOpen, QStringList{kPdfEntry});
        EXPECT_TRUE(stillOpen);
        EXPECT_TRUE(onceClosed.contains(PrivateCups::kQueue)) << onceClosed.join(", ").toStdString();
    }
}

// Typed before the printers came, the file stays chosen; left alone, the dialog chooses the
// printer proposed as they come.
TEST_F(KeysWhileAsking, WhatTheUserDidBeforeThePrintersCameKeepsTheFileChosen) {
    QueueAnswers& recorder = realDialogWithAnswersHeld();
    const QString pdf = testing_support::dataHome() + "/typed early.pdf";
    QString chosenOnceOffered;
    const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
        testing_support::typeFileName(dialog, pdf);
        privateCups().relay().letGo();
        EXPECT_TRUE(QTest::qWaitFor([&] { return testing_support::offering(PrivateCups::kQueue)(dialog); },
                                    testing_support::kEventWaitMs));
        chosenOnceOffered = chosenPrinter(dialog);
        testing_support::pressPrint(dialog);
        if (dialog->isVisible()) testing_support::pressCancel(dialog);
    });
    const PrintResult result = platform::printPages("Typed early", numberedPages(2));
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
    EXPECT_EQ(chosenOnceOffered.toStdString(), kPdfEntry.toStdString());
    ASSERT_EQ(result, PrintResult::Printed);
    EXPECT_EQ(printedWords(pdf).toStdString(), "Page1 Page2");
    EXPECT_EQ(newJobs().size(), 0);

    QString chosenLeftAlone;
    const testing_support::PrintDialogAnswer leftAlone(testing_support::offering(PrivateCups::kQueue),
                                                       [&](platform::PrintDialog* dialog) {
                                                           chosenLeftAlone = chosenPrinter(dialog);
                                                           testing_support::pressCancel(dialog);
                                                       });
    EXPECT_EQ(platform::printPages("Left alone", numberedPages(2)), PrintResult::Cancelled);
    EXPECT_EQ(chosenLeftAlone.toStdString(), PrivateCups::kQueue.toStdString());
}

}  // namespace
