/*
 * Checks the two ways the program's messages can go: to a recorder, which keeps texts and beeps
 * and answers dialogs from prepared values, and to real Qt message boxes. Most tests fill in the
 * recorder's answers, call the same functions the program calls and read back what was kept. They
 * compare whole lists and totals, so they need a recorder that starts empty.
 */
#include "platform/Messages.h"

#include "TestEnvironment.h"
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include "platform/PrintSettings.h"
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::recorder;

namespace {

TEST(RecordingMessages, KeepsTextsInOrderAndCountsBeeps) {
    MsgBox("First");
    Beep();
    MsgBox("Second");
    Beep();
    EXPECT_EQ(recorder().shown, QStringList({"First", "Second"}));
    EXPECT_EQ(recorder().beeps, 2);
}

// The three kinds of chooser draw on one queue, so the answers must stand in the order of the
// calls. Once it is empty, a chooser returns an empty name, as if cancelled.
TEST(RecordingMessages, ChoosersAnswerFromTheQueueThenCancel) {
    recorder().chooserAnswers = {"/tmp/a.tif", "/tmp/b.rsd", "/tmp/folder"};
    EXPECT_EQ(messages().chooseOpenFile("Open", "Pictures (*.tif)"), "/tmp/a.tif");
    EXPECT_EQ(messages().chooseSaveFile("Save", "b.rsd"), "/tmp/b.rsd");
    EXPECT_EQ(messages().chooseFolder("Folder"), "/tmp/folder");
    EXPECT_EQ(messages().chooseFolder("Folder"), QString());
    EXPECT_EQ(messages().chooseOpenFile("Open", QString()), QString());
}

TEST(RecordingMessages, PrintDialogAnswersOrDirectsThePrinterToPdf) {
    platform::PrintSettings settings;
    settings.printer = "Queue";
    // Without a prepared answer the dialog counts as refused.
    EXPECT_FALSE(messages().printDialog(settings, nullptr, 0, {}));
    recorder().printAnswer = true;
    EXPECT_TRUE(messages().printDialog(settings, nullptr, 0, {}));
    EXPECT_TRUE(messages().pageSetupDialog(settings, nullptr, {}));
    EXPECT_EQ(settings.printer, "Queue");

    // A PDF path is enough for the dialog to be accepted, even with printAnswer false, and it
    // turns the settings from the printer to that file.
    recorder().printAnswer = false;
    recorder().printToPdf = testing_support::dataHome() + "/out.pdf";
    EXPECT_TRUE(messages().printDialog(settings, nullptr, 0, {}));
    EXPECT_TRUE(settings.toFile());
    EXPECT_EQ(settings.outputFile, recorder().printToPdf);
}

// The braces end the inner scope, after which a message must reach the outer recorder, which has
// not seen "Inner".
TEST(MessageRecorderScope, PutsBackTheRecorderItReplaced) {
    {
        MessageRecorderScope inner;
        MsgBox("Inner");
        EXPECT_EQ(inner.recorder().shown, QStringList({"Inner"}));
    }
    MsgBox("Outer");
    EXPECT_EQ(recorder().shown, QStringList({"Outer"}));
}

TEST(QtMessages, MessageBoxHasOneOkButtonNoTitleAndNoIcon) {
    // Takes the recorder out and keeps it, so that MsgBox opens a real box.
    std::unique_ptr<Messages> testRecorder = installMessages(nullptr);
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::Warning;
    qsizetype buttons = 0;
    // Queued before MsgBox is called, because that call does not return until the box is closed:
    // the timer fires in the box's own event loop, reads it and presses OK.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->buttons().size();
        box->button(QMessageBox::Ok)->click();
    });
    MsgBox("Please enter a quantity for this item.");
    // Put back before the checks, so that later tests record their messages again.
    installMessages(std::move(testRecorder));

    EXPECT_EQ(text, "Please enter a quantity for this item.");
    EXPECT_EQ(title, QString());
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, 1);
}

}  // namespace
