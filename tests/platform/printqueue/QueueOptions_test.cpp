// A queue whose PPD offers trays, colour and quality, and papers of its own names: its Properties
// show each of its own options as a labelled drop-down of its own choices, its papers by their
// names, and the job options the server takes; the job carries each choice, and a page turned
// sideways keeps out of what the printer cannot print on, turned with it. Choices the PPD forbids
// together are marked as a conflict, which OK and Print ask to resolve before anything is sent.
#include "Gestures.h"
#include "PdfText.h"
#include "PrintDialogGestures.h"
#include "PrintQueueFixture.h"
#include "platform/printjob/dialogs/PrintDialog.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::PrintResult;
using print_queue::numberedPages;
using print_queue::PrintQueue;
using print_queue::privateCups;
using print_queue::QueueAnswers;
using print_queue::SpooledJob;
using testing_support::chooseEntry;
using testing_support::entries;
using testing_support::labelledDropDown;

using QueueOptions = PrintQueue;

const QString kTrayLaser = QStringLiteral("Cobaltquill_Tray_Laser");

TEST_F(QueueOptions, AQueuesOwnOptionsAreOfferedByItsOwnNamesAndTheJobCarriesEachChoice) {
    const print_queue::AddedQueue queue(kTrayLaser, QStringLiteral(TRAY_LASER_PPD));
    ASSERT_TRUE(queue.added) << privateCups().note().toStdString();
    QueueAnswers& recorder = realDialogs();
    QMap<QString, QStringList> offered;
    QStringList tabs;
    QStringList papers;
    const testing_support::PrintDialogAnswer answer(testing_support::offering(kTrayLaser),
                                                    [&](platform::PrintDialog* dialog) {
        testing_support::choosePrinter(dialog, kTrayLaser);
        testing_support::inProperties(dialog, [&](QWidget* properties) {
            auto* tabWidget = properties->findChild<QTabWidget*>("propertiesTabs");
            for (int at = 0; at < tabWidget->count(); ++at) tabs << tabWidget->tabText(at);
            for (const char* label : {"Paper Source", "Color Mode", "Print Quality", "Pages per sheet", "Page order",
                                      "Tray 2 Installed", "Two-Sided Printing", "Page Size"})
                if (QComboBox* dropDown = labelledDropDown(properties, label)) offered[label] = entries(dropDown);
            auto* paper = properties->findChild<QComboBox*>("pageSizeCombo");
            papers = entries(paper);
            chooseEntry(paper, "16K");
            testing_support::clickRadio(properties->findChild<QRadioButton*>("landscape"));
            chooseEntry(labelledDropDown(properties, "Paper Source"), "Tray 2");
            chooseEntry(labelledDropDown(properties, "Color Mode"), "Grayscale");
            chooseEntry(labelledDropDown(properties, "Print Quality"), "High");
            chooseEntry(labelledDropDown(properties, "Pages per sheet"), "4");
            chooseEntry(properties->findChild<QComboBox*>("jobHoldComboBox"), "Hold Indefinitely");
            auto* priority = properties->findChild<QSpinBox*>("jobPrioritySpinBox");
            testing_support::bringForward(priority);
            priority->selectAll();
            QTest::keyClicks(priority, "70");
        });
        testing_support::pressPrint(dialog);
        if (dialog->isVisible()) testing_support::pressCancel(dialog);
    });
    const PrintResult result = platform::printPages("Tray two", numberedPages(2));
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
    EXPECT_EQ(tabs, (QStringList{"Page", "Job Options", "Advanced"}));
    EXPECT_EQ(offered.value("Paper Source"), (QStringList{"Tray 1", "Tray 2", "Manual Feed"}));
    EXPECT_EQ(offered.value("Color Mode"), (QStringList{"Grayscale", "Color"}));
    EXPECT_EQ(offered.value("Print Quality"), (QStringList{"Draft", "Normal", "High"}));
    EXPECT_EQ(offered.value("Pages per sheet"), (QStringList{"1", "2", "4", "6", "9", "16"}));
    EXPECT_EQ(offered.value("Page order").value(0), "Left to Right, Top to Bottom");
    // What the printer has installed, and what the dialog chooses itself, are not offered again.
    for (const char* notOffered : {"Tray 2 Installed", "Two-Sided Printing", "Page Size"})
        EXPECT_FALSE(offered.contains(notOffered)) << notOffered;
    EXPECT_EQ(papers, (QStringList{"US Letter", "A4", "16K", "Com 10"}));
    ASSERT_EQ(result, PrintResult::Printed);
    const QList<SpooledJob> jobs = newJobsOnceWritten(1);
    ASSERT_EQ(jobs.size(), 1);
    const SpooledJob& job = jobs[0];
    for (const auto& [name, value] : {std::pair{"InputSlot", "Tray2"}, {"ColorModel", "Gray"},
                                      {"cupsPrintQuality", "High"}, {"number-up", "4"}, {"media", "16K"},
                                      {"job-hold-until", "indefinite"}, {"job-priority", "70"}})
        EXPECT_EQ(job.attribute(name), QStringList{value}) << name;
    EXPECT_EQ(job.documentPages(), QList<int>({1, 2}));
    // 16K sideways: what the printer cannot print on, 18 points across and 36 down the paper
    // upright, is 36 across and 18 down; the page is shifted right by what passes the layouts'
    // own 20 points, and down by the top.
    const QVector<testing_support::PdfWord> words = testing_support::pdfWords(job.document());
    ASSERT_FALSE(words.isEmpty());
    EXPECT_NEAR(words[0].xMin, 25 + (36 - 20), 1);
    EXPECT_TRUE(testing_support::runTool("pdfinfo", {job.document()}).contains("737 x 522 pts"));
}

const QString kEnvelopeLaser = QStringLiteral("Cobaltquill_Envelope_Laser");
const QString kPxlColorPpd = QStringLiteral("/usr/share/ppd/cupsfilters/pxlcolor.ppd");
const QString kEnvelopeWithLetter =
    QStringLiteral("Media Source \"Envelope Feed\" and Media Size \"US Letter\" cannot be used together.");
const QString kChooseAnother = kEnvelopeWithLetter + " Choose another for one of them.";

// What Properties show of a conflict: the line naming it, and the drop-downs whose choice bears
// the warning sign.
struct ConflictShown {
    QString line;
    QStringList marked;
};

ConflictShown conflictShown(QWidget* properties) {
    ConflictShown shown;
    if (auto* line = properties->findChild<QLabel*>("conflict"); line && line->isVisible()) shown.line = line->text();
    for (const char* label : {"Media Source", "Output Mode", "Output Resolution"})
        if (QComboBox* dropDown = labelledDropDown(properties, label);
            dropDown && !dropDown->itemIcon(dropDown->currentIndex()).isNull())
            shown.marked << label;
    auto* paper = properties->findChild<QComboBox*>("pageSizeCombo");
    if (!paper->itemIcon(paper->currentIndex()).isNull()) shown.marked << "Page size";
    return shown;
}

// pxlcolor forbids its envelope feed with Letter; the queue's own default feeds envelopes, its
// paper is Letter. Properties mark both, and their OK, like Print, asks to resolve the conflict,
// which an envelope paper does.
TEST_F(QueueOptions, ChoicesThePpdForbidsTogetherAreAConflictThatOkAndPrintAskToResolve) {
    if (!QFile::exists(kPxlColorPpd)) GTEST_SKIP() << "no " << kPxlColorPpd.toStdString();
    const print_queue::AddedQueue queue(kEnvelopeLaser, kPxlColorPpd);
    ASSERT_TRUE(queue.added) << privateCups().note().toStdString();
    ASSERT_TRUE(privateCups().setQueueDefault(kEnvelopeLaser, "InputSlot=Envelope")) << privateCups().note().toStdString();
    QueueAnswers& recorder = realDialogs();
    recorder.printer = kEnvelopeLaser;
    ConflictShown asOpened;
    QStringList toldAtPrint;
    bool openAfterPrint = false;
    QStringList toldAtOk;
    bool openAfterOk = false;
    ConflictShown onAnEnvelope;
    const testing_support::PrintDialogAnswer answer(testing_support::offering(kEnvelopeLaser),
                                                    [&](platform::PrintDialog* dialog) {
        testing_support::inProperties(
            dialog, [&](QWidget* properties) { asOpened = conflictShown(properties); }, QDialogButtonBox::Cancel);
        testing_support::pressPrint(dialog);
        toldAtPrint = recorder.shown;
        openAfterPrint = dialog->isVisible();
        recorder.shown.clear();
        testing_support::inProperties(dialog, [&](QWidget* properties) {
            testing_support::click(properties->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
            toldAtOk = recorder.shown;
            openAfterOk = properties->isVisible();
            chooseEntry(properties->findChild<QComboBox*>("pageSizeCombo"), "Envelope #10");
            onAnEnvelope = conflictShown(properties);
        });
        recorder.shown.clear();
        testing_support::pressPrint(dialog);
        if (dialog->isVisible()) testing_support::pressCancel(dialog);
    });
    const PrintResult result = platform::printPages("Envelope", numberedPages(1));
    EXPECT_EQ(asOpened.line.toStdString(), kEnvelopeWithLetter.toStdString());
    EXPECT_EQ(asOpened.marked, (QStringList{"Media Source", "Page size"}));
    EXPECT_EQ(toldAtPrint.join('\n').toStdString(), kChooseAnother.toStdString());
    EXPECT_TRUE(openAfterPrint);
    EXPECT_EQ(toldAtOk.join('\n').toStdString(), kChooseAnother.toStdString());
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(onAnEnvelope.line.toStdString(), "");
    EXPECT_EQ(onAnEnvelope.marked, QStringList());
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
    ASSERT_EQ(result, PrintResult::Printed);
    const QList<SpooledJob> jobs = newJobsOnceWritten(1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].attribute("media"), QStringList{"Env10"});
}

// The same conflict, in the queue's own defaults alone, is found at Print though Properties were
// never opened: told as Properties tell it, the dialog staying open, and nothing sent.
TEST_F(QueueOptions, AConflictInTheQueuesOwnDefaultsIsToldAtPrintWithoutProperties) {
    if (!QFile::exists(kPxlColorPpd)) GTEST_SKIP() << "no " << kPxlColorPpd.toStdString();
    const print_queue::AddedQueue queue(kEnvelopeLaser, kPxlColorPpd);
    ASSERT_TRUE(queue.added) << privateCups().note().toStdString();
    ASSERT_TRUE(privateCups().setQueueDefault(kEnvelopeLaser, "InputSlot=Envelope")) << privateCups().note().toStdString();
    QueueAnswers& recorder = realDialogs();
    recorder.printer = kEnvelopeLaser;
    QStringList toldAtPrint;
    bool openAfterPrint = false;
    const testing_support::PrintDialogAnswer answer(testing_support::offering(kEnvelopeLaser),
                                                    [&](platform::PrintDialog* dialog) {
        testing_support::pressPrint(dialog);
        toldAtPrint = recorder.shown;
        openAfterPrint = dialog->isVisible();
        if (dialog->isVisible()) testing_support::pressCancel(dialog);
    });
    EXPECT_EQ(platform::printPages("Envelope", numberedPages(1)), PrintResult::Cancelled);
    EXPECT_EQ(toldAtPrint.join('\n').toStdString(), kChooseAnother.toStdString());
    EXPECT_TRUE(openAfterPrint);
    EXPECT_EQ(newJobs().size(), 0);
}

// Two-sided printing the PPD forbids with the paper chosen (short-edge binding on a Com 10
// envelope) bears the warning sign where it is chosen, Print saying so; another binding clears it
// and prints.
TEST_F(QueueOptions, TwoSidedPrintingInConflictIsMarkedWhereItIsChosen) {
    const print_queue::AddedQueue queue(kTrayLaser, QStringLiteral(TRAY_LASER_PPD));
    ASSERT_TRUE(queue.added) << privateCups().note().toStdString();
    QueueAnswers& recorder = realDialogs();
    recorder.printer = kTrayLaser;
    const auto marked = [](platform::PrintDialog* dialog) {
        QStringList marks;
        for (const char* name : {"noDuplex", "duplexLong", "duplexShort"})
            if (!dialog->findChild<QRadioButton*>(name)->icon().isNull()) marks << name;
        return marks;
    };
    QStringList markedInConflict;
    QStringList toldAtPrint;
    QStringList markedOnceCleared;
    const testing_support::PrintDialogAnswer answer(testing_support::offering(kTrayLaser),
                                                    [&](platform::PrintDialog* dialog) {
        testing_support::inProperties(dialog, [](QWidget* properties) {
            chooseEntry(properties->findChild<QComboBox*>("pageSizeCombo"), "Com 10");
        });
        testing_support::click(dialog->findChild<QPushButton*>("fold"));
        testing_support::clickRadio(dialog->findChild<QRadioButton*>("duplexShort"));
        markedInConflict = marked(dialog);
        testing_support::pressPrint(dialog);
        toldAtPrint = recorder.shown;
        recorder.shown.clear();
        testing_support::clickRadio(dialog->findChild<QRadioButton*>("duplexLong"));
        markedOnceCleared = marked(dialog);
        testing_support::pressPrint(dialog);
        if (dialog->isVisible()) testing_support::pressCancel(dialog);
    });
    const PrintResult result = platform::printPages("Envelope", numberedPages(1));
    EXPECT_EQ(markedInConflict, QStringList{"duplexShort"});
    EXPECT_EQ(toldAtPrint.join('\n').toStdString(),
              "Two-Sided Printing \"Short Edge\" and Page Size \"Com 10\" cannot be used together. Choose another "
              "for one of them.");
    EXPECT_EQ(markedOnceCleared, QStringList());
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
    ASSERT_EQ(result, PrintResult::Printed);
    const QList<SpooledJob> jobs = newJobsOnceWritten(1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].attribute("media"), QStringList{"Env10"});
    EXPECT_EQ(jobs[0].attribute("sides"), QStringList{"two-sided-long-edge"});
}

}  // namespace
