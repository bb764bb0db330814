// What the user leaves alone in the print dialog is what the queue and the user's own lpoptions
// say: a queue that prints on both sides by default does so, as the dialog shows, unless the user
// turns it off; a user's instance set to two-sided printing and A4 proposes both. A job sends
// only what differs from them. The printers are offered without any queue's own description (its
// PPD), which is asked when Properties open; one the server never sends leaves the printers and
// Properties as the server listed them. Properties name the paper by the printer's own name.
#include "Gestures.h"
#include "PdfText.h"
#include "PrintDialogGestures.h"
#include "PrintQueueFixture.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "platform/printjob/dialogs/PrintDialog.h"
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

using platform::PrintResult;
using print_queue::kWaitingForTheServer;
using print_queue::numberedPages;
using print_queue::PrintQueue;
using print_queue::PrivateCups;
using print_queue::privateCups;
using print_queue::QueueAnswers;
using print_queue::SpooledJob;
using print_queue::Variable;

const QString kDuplexQueue = QStringLiteral("Cobaltquill_Duplex");

// The two-sided choice the Options tab shows.
QString sidesShown(platform::PrintDialog* dialog) {
    for (const char* name : {"noDuplex", "duplexLong", "duplexShort"})
        if (dialog->findChild<QRadioButton*>(name)->isChecked()) return QString::fromLatin1(name);
    return {};
}

// A fresh home whose lpoptions (~/.cups/lpoptions) hold `lines`.
QString homeWithLpoptions(const QString& folder, const QByteArray& lines) {
    const QString home = testing_support::freshFolder(folder);
    QDir(home).mkpath(".cups");
    QFile options(home + "/.cups/lpoptions");
    if (options.open(QIODevice::WriteOnly)) options.write(lines);
    return home;
}

// What Properties show: the paper and the paper source.
struct PropertiesShown {
    QString paper;
    QString source;
};

PropertiesShown propertiesShown(QWidget* properties) {
    const QComboBox* source = testing_support::labelledDropDown(properties, "Paper Source");
    return {properties->findChild<QComboBox*>("pageSizeCombo")->currentText(),
            source ? source->currentText() : QString()};
}

class QueueDefaults : public PrintQueue {
protected:
    // A queue of the tray laser's PPD, which prints on both sides, long-edge bound by default.
    void SetUp() override {
        PrintQueue::SetUp();
        if (IsSkipped()) return;
        queue_.emplace(kDuplexQueue, QStringLiteral(TRAY_LASER_PPD));
        ASSERT_TRUE(queue_->added) << privateCups().note().toStdString();
        ASSERT_TRUE(privateCups().setQueueDefault(kDuplexQueue, "Duplex=DuplexNoTumble"))
            << privateCups().note().toStdString();
    }
    void TearDown() override {
        queue_.reset();
        PrintQueue::TearDown();
    }
    // Prints two pages through the real dialog proposing `printer`, after `act`; the job made, or
    // none.
    std::optional<SpooledJob> printThrough(const QString& printer, const std::function<void(platform::PrintDialog*)>& act) {
        QueueAnswers& recorder = realDialogs();
        recorder.printer = printer;
        const qsizetype earlier = privateCups().jobs().size();
        const testing_support::PrintDialogAnswer answer(testing_support::offering(printer),
                                                        [&](platform::PrintDialog* dialog) {
                                                            act(dialog);
                                                            testing_support::pressPrint(dialog);
                                                            if (dialog->isVisible())
                                                                testing_support::pressCancel(dialog);
                                                        });
        const PrintResult result = platform::printPages("Defaults", numberedPages(2));
        EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
        EXPECT_EQ(result, PrintResult::Printed);
        const QList<SpooledJob> jobs = print_queue::jobsOnceWritten(earlier, 1);
        if (jobs.size() != 1) return std::nullopt;
        return jobs[0];
    }

private:
    std::optional<print_queue::AddedQueue> queue_;
};

struct SidesCase {
    const char* name;
    const char* clicked;  // none: left alone
    const char* shown;
    const char* sent;  // none: the job leaves it to the queue, which prints as its PPD says
};

const SidesCase kSidesCases[] = {
    {"LeftAlone", nullptr, "duplexLong", nullptr},
    {"TurnedOff", "noDuplex", "noDuplex", "one-sided"},
    {"ShortEdgeChosen", "duplexShort", "duplexShort", "two-sided-short-edge"},
};

TEST_F(QueueDefaults, AQueuePrintingOnBothSidesDoesSoUnlessTheUserChoosesOtherwise) {
    for (const SidesCase& sides : kSidesCases) {
        SCOPED_TRACE(sides.name);
        QString shown;
        const std::optional<SpooledJob> job = printThrough(kDuplexQueue, [&](platform::PrintDialog* dialog) {
            testing_support::click(dialog->findChild<QPushButton*>("fold"));
            if (sides.clicked) testing_support::clickRadio(dialog->findChild<QRadioButton*>(sides.clicked));
            shown = sidesShown(dialog);
        });
        EXPECT_EQ(shown.toStdString(), sides.shown);
        ASSERT_TRUE(job);
        EXPECT_EQ(job->attribute("sides"), sides.sent ? QStringList{sides.sent} : QStringList());
    }
}

// The user's own instance of the queue, set to short-edge two-sided printing on A4: both proposed,
// and printed so.
TEST_F(QueueDefaults, AUsersInstanceProposesItsTwoSidedPrintingAndPaper) {
    const QString home = homeWithLpoptions(
        "home with an instance", ("Dest " + kDuplexQueue + "/both sides=two-sided-short-edge media=A4\n").toUtf8());
    const Variable homeFolder("HOME", QFile::encodeName(home));
    QString shown;
    QString paper;
    const std::optional<SpooledJob> job = printThrough(kDuplexQueue + "/both", [&](platform::PrintDialog* dialog) {
        testing_support::click(dialog->findChild<QPushButton*>("fold"));
        shown = sidesShown(dialog);
        testing_support::inProperties(dialog, [&](QWidget* properties) {
            paper = properties->findChild<QComboBox*>("pageSizeCombo")->currentText();
        });
    });
    EXPECT_EQ(shown.toStdString(), "duplexShort");
    EXPECT_EQ(paper.toStdString(), "A4");
    ASSERT_TRUE(job);
    EXPECT_EQ(job->attribute("sides"), QStringList{"two-sided-short-edge"});
    EXPECT_EQ(job->attribute("media"), QStringList{"A4"});
    EXPECT_TRUE(testing_support::runTool("pdfinfo", {job->document()}).contains("595 x 842 pts"));
}

// The user's own defaults for the queue in its PPD's words, as `lpoptions -o` writes them: shown
// as the dialog's choices, the document laid out on the paper, and sent as shown, what the user
// chose otherwise winning over them.
struct PpdWordsCase {
    const char* name;
    bool changed;  // Off, US Letter and Tray 1 chosen
    const char* shownSides;
    PropertiesShown shown;
    const char* sides;
    const char* media;
    const char* source;
    const char* pdfPaper;
};

const PpdWordsCase kPpdWordsCases[] = {
    {"LeftAlone", false, "duplexShort", {"A4", "Tray 2"}, "two-sided-short-edge", "A4", "Tray2", "595 x 842 pts"},
    {"ChosenOtherwise", true, "noDuplex", {"US Letter", "Tray 1"}, "one-sided", "Letter", "Tray1", "612 x 792 pts"},
};

TEST_F(QueueDefaults, TheUsersDefaultsInThePrintersOwnWordsAreShownLaidOutAndGiveWayToTheUsersChoice) {
    const Variable homeFolder(
        "HOME", QFile::encodeName(homeWithLpoptions(
                    "home in the PPD's words",
                    ("Default " + kDuplexQueue + " PageSize=A4 Duplex=DuplexTumble InputSlot=Tray2\n").toUtf8())));
    for (const PpdWordsCase& words : kPpdWordsCases) {
        SCOPED_TRACE(words.name);
        QString shownSides;
        PropertiesShown shown;
        const std::optional<SpooledJob> job = printThrough(kDuplexQueue, [&](platform::PrintDialog* dialog) {
            testing_support::click(dialog->findChild<QPushButton*>("fold"));
            if (words.changed) testing_support::clickRadio(dialog->findChild<QRadioButton*>("noDuplex"));
            shownSides = sidesShown(dialog);
            testing_support::inProperties(dialog, [&](QWidget* properties) {
                if (words.changed) {
                    testing_support::chooseEntry(properties->findChild<QComboBox*>("pageSizeCombo"), "US Letter");
                    testing_support::chooseEntry(testing_support::labelledDropDown(properties, "Paper Source"),
                                                 "Tray 1");
                }
                shown = propertiesShown(properties);
            });
        });
        EXPECT_EQ(shownSides.toStdString(), words.shownSides);
        EXPECT_EQ(shown.paper.toStdString(), words.shown.paper.toStdString());
        EXPECT_EQ(shown.source.toStdString(), words.shown.source.toStdString());
        ASSERT_TRUE(job);
        // Said once, in IPP's words: the user's own in the PPD's go.
        EXPECT_EQ(job->attribute("sides"), QStringList{words.sides});
        EXPECT_EQ(job->attribute("Duplex"), QStringList());
        EXPECT_EQ(job->attribute("PageSize"), QStringList());
        EXPECT_EQ(job->attribute("media"), QStringList{words.media});
        EXPECT_EQ(job->attribute("InputSlot"), QStringList{words.source});
        EXPECT_TRUE(testing_support::runTool("pdfinfo", {job->document()}).contains(words.pdfPaper));
    }
}

// A queue whose own default paper is A4 has it proposed, whatever the locale's.
TEST_F(QueueDefaults, AQueuesOwnDefaultPaperIsProposed) {
    ASSERT_TRUE(privateCups().setQueueDefault(kDuplexQueue, "PageSize=A4")) << privateCups().note().toStdString();
    const std::optional<SpooledJob> job = printThrough(kDuplexQueue, [](platform::PrintDialog*) {});
    ASSERT_TRUE(job);
    EXPECT_EQ(job->attribute("media"), QStringList{"A4"});
    EXPECT_TRUE(testing_support::runTool("pdfinfo", {job->document()}).contains("595 x 842 pts"));
}

// cups-pdf names Letter twice ("ANSI A", "US Letter"): where the user set Letter for it by its PWG
// name, Properties show the name a job gives it, and OK leaves it so.
TEST_F(QueueDefaults, PropertiesNameTheDocumentsPaperByThePrintersOwnName) {
    const Variable homeFolder(
        "HOME", QFile::encodeName(homeWithLpoptions(
                    "home with Letter", ("Dest " + PrivateCups::kQueue + " media=na_letter_8.5x11in\n").toUtf8())));
    QString paper;
    const std::optional<SpooledJob> job = printThrough(PrivateCups::kQueue, [&](platform::PrintDialog* dialog) {
        testing_support::inProperties(dialog, [&](QWidget* properties) {
            paper = properties->findChild<QComboBox*>("pageSizeCombo")->currentText();
        });
    });
    EXPECT_EQ(paper.toStdString(), "US Letter");
    ASSERT_TRUE(job);
    EXPECT_EQ(job->attribute("media"), QStringList{"Letter"});
}

// The printers come without any queue's PPD; one the server never sends (every answer held once
// the printers came) is waited for with a window as Properties open, and given up: the printers
// stay offered, and Properties offer what the server listed of the printer, saying so.
TEST_F(QueueDefaults, APpdNeverSentLeavesThePrintersAndPropertiesAsTheServerListedThem) {
    QueueAnswers& recorder = realDialogs();
    print_queue::PatienceOnWord patience;
    recorder.patience = &patience;
    recorder.printer = kDuplexQueue;
    const int ppdsBefore = privateCups().relay().answers(IPP_OP_CUPS_GET_PPD);
    int ppdsWhenOffered = -1;
    QStringList offered;
    QStringList papers;
    bool waited = false;
    QString said;
    const testing_support::PrintDialogAnswer answer(testing_support::offering(kDuplexQueue),
                                                    [&](platform::PrintDialog* dialog) {
        ppdsWhenOffered = privateCups().relay().answers(IPP_OP_CUPS_GET_PPD);
        privateCups().relay().holdEveryAnswer();
        const print_queue::WhenShown giveUp([](const QString& shown) { return shown == kWaitingForTheServer; },
                                            [&](QWidget&) {
                                                waited = true;
                                                patience.endTheWait();
                                            });
        testing_support::inProperties(dialog, [&](QWidget* properties) {
            papers = testing_support::entries(properties->findChild<QComboBox*>("pageSizeCombo"));
            if (const auto* line = properties->findChild<QLabel*>("descriptionNotSent"); line && line->isVisible())
                said = line->text();
        });
        offered = print_queue::printersOffered(dialog);
        privateCups().relay().letGo();
        testing_support::pressCancel(dialog);
    });
    EXPECT_EQ(platform::printPages("Never described", numberedPages(2)), PrintResult::Cancelled);
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
    EXPECT_EQ(ppdsWhenOffered, ppdsBefore);
    EXPECT_TRUE(waited);
    EXPECT_TRUE(offered.contains(kDuplexQueue)) << offered.join(", ").toStdString();
    // The papers the server lists, by Qt's names, not the PPD's ("US Letter").
    EXPECT_TRUE(papers.contains("Letter / ANSI A")) << papers.join(", ").toStdString();
    EXPECT_FALSE(papers.contains("US Letter")) << papers.join(", ").toStdString();
    EXPECT_EQ(said.toStdString(), "The print server did not send the printer's own description, so the papers and "
                                  "options it lists for the printer are offered.");
}

}  // namespace
