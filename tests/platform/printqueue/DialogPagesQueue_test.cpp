// The real print dialog with the private queue as its printer: its free-form pages and page set
// applied once, and a list of pages it cannot read refused when Print is pressed, with the dialog
// left open as it was and nothing sent to the queue.
#include "Gestures.h"
#include "PdfText.h"
#include "PrintDialogGestures.h"
#include "PrintQueueFixture.h"
#include "TestEnvironment.h"
#include "platform/printjob/dialogs/PrintDialog.h"
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using platform::PrintResult;
using print_queue::numberedPages;
using print_queue::PrintQueue;
using print_queue::PrivateCups;
using print_queue::QueueAnswers;
using testing_support::offering;
using testing_support::PrintDialogAnswer;
using print_queue::SpooledJob;

struct DialogPages {
    const char* name;
    const char* pages;    // typed into "Pages"; empty: every page
    const char* pageSet;  // as the dialog's Page Set lists it
    QList<int> printed;   // none: nothing is printed, and the user is told why
    QList<int> printedWithoutPageSet;
    const char* whyNone;
};

const QList<int> kEveryPage{1, 2, 3, 4, 5};

const DialogPages kDialogPages[] = {
    {"TwoAndFour", "2,4", "All Pages", {2, 4}, {2, 4}, ""},
    {"ThreeToFive", "3-5", "All Pages", {3, 4, 5}, {3, 4, 5}, ""},
    {"OneAndThreeToFour", "1,3-4", "All Pages", {1, 3, 4}, {1, 3, 4}, ""},
    {"SpacedOut", " 2 , 4-5 ", "All Pages", {2, 4, 5}, {2, 4, 5}, ""},
    {"OddPages", "", "Odd Pages", {1, 3, 5}, kEveryPage, ""},
    {"EvenPages", "", "Even Pages", {2, 4}, kEveryPage, ""},
    {"EvenPagesOfOneAndThree", "1,3", "Even Pages", {}, {1, 3}, "The pages chosen leave no page to print."},
    {"OddPagesPastTheEnd", "6-9", "Odd Pages", {}, {}, "The printout has 5 pages."},
};

void PrintTo(const DialogPages& c, std::ostream* out) { *out << c.name; }

class DialogPagesQueue : public PrintQueue, public ::testing::WithParamInterface<DialogPages> {};

TEST_P(DialogPagesQueue, AreAppliedOnce) {
    const DialogPages& c = GetParam();
    QueueAnswers& recorder = realDialogs();
    // The free-form pages are to be offered; a page set may be left out, and then every page
    // prints.
    bool offered = true;
    const PrintDialogAnswer answer(offering(PrivateCups::kQueue), [&](platform::PrintDialog* dialog) {
        auto* pagesChoice = dialog->findChild<QRadioButton*>("pagesRadioButton");
        auto* pageSet = dialog->findChild<QComboBox*>("pageSetCombo");
        if (*c.pages) {
            EXPECT_TRUE(!pagesChoice->isHidden() && pagesChoice->isEnabled());
            testing_support::typePages(dialog, c.pages);
        }
        if (QLatin1String(c.pageSet) != QLatin1String("All Pages")) {
            offered = !pageSet->isHidden() && pageSet->isEnabled();
            if (offered) pageSet->setCurrentIndex(pageSet->findText(c.pageSet));
        }
        testing_support::pressPrint(dialog);
        // Refused, it stays open: closed so that the test goes on to say why.
        if (dialog->isVisible()) testing_support::pressCancel(dialog);
    });
    const PrintResult result = platform::printPages("Pages", numberedPages(5));
    const QList<int> printed = offered ? c.printed : c.printedWithoutPageSet;
    EXPECT_EQ(recorder.shown.join('\n').toStdString(),
              printed.isEmpty() ? c.whyNone : "");
    if (printed.isEmpty()) {
        EXPECT_EQ(result, PrintResult::Failed);
        EXPECT_EQ(newJobs().size(), 0);
        return;
    }
    ASSERT_EQ(result, PrintResult::Printed);
    const QList<SpooledJob> jobs = newJobsOnceWritten(1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].printedPages(), printed);
}

INSTANTIATE_TEST_SUITE_P(TheDialogsFreeFormPagesAndPageSet, DialogPagesQueue, ::testing::ValuesIn(kDialogPages),
                         [](const ::testing::TestParamInfo<DialogPages>& info) { return info.param.name; });

// Qt would read each of these as no list, and no list as every page.
TEST_F(PrintQueue, AListOfPagesTheDialogCannotReadIsRefusedAndTheDialogStaysOpenAsItWas) {
    const QString howToWrite = ". Write pages and ranges of pages separated by commas, for example \"1-3, 5\".";
    const struct {
        const char* pages;
        const char* notUnderstood;
    } cases[] = {
        {"2,4,", "nothing follows the last comma"},
        {",2", "nothing comes before the first comma"},
        {"1,,2", "nothing stands between two commas"},
        {"2 4", "\"2 4\" is not a page or a range of pages"},
        {"4-,x", "\"4-\" is not a page or a range of pages"},
        {"0", "\"0\" is not a page or a range of pages"},
        {"5-3", "\"5-3\" runs backwards (write \"3-5\")"},
        {"", "no page was named"},
    };
    QueueAnswers& recorder = realDialogs();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages);
        recorder.shown.clear();
        const PrintDialogAnswer answer(offering(PrivateCups::kQueue), [&](platform::PrintDialog* dialog) {
            testing_support::typePages(dialog, c.pages);
            testing_support::pressPrint(dialog);
            EXPECT_EQ(recorder.shown.join('\n').toStdString(),
                      (QStringLiteral("The pages to print could not be read: ") + c.notUnderstood + howToWrite)
                          .toStdString());
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(dialog->findChild<QLineEdit*>("pagesLineEdit")->text().toStdString(), c.pages);
            if (dialog->isVisible()) testing_support::pressCancel(dialog);
        });
        EXPECT_EQ(platform::printPages("Pages", numberedPages(5)), PrintResult::Cancelled);
    }
    EXPECT_EQ(newJobs().size(), 0);
}

// A list mended after its refusal prints what it says; one chosen for the queue stays in force,
// greyed out, when a PDF file is chosen instead, and is judged there too.
TEST_F(PrintQueue, AListMendedAfterItsRefusalPrintsWhatItSaysToTheQueueAndToAFile) {
    QueueAnswers& recorder = realDialogs();
    {
        const PrintDialogAnswer answer(offering(PrivateCups::kQueue), [&](platform::PrintDialog* dialog) {
            testing_support::typePages(dialog, "2,4,");
            testing_support::pressPrint(dialog);
            if (!dialog->isVisible()) return;
            testing_support::typePages(dialog, "2,4");
            testing_support::pressPrint(dialog);
            if (dialog->isVisible()) testing_support::pressCancel(dialog);
        });
        EXPECT_EQ(platform::printPages("Pages", numberedPages(5)), PrintResult::Printed);
        EXPECT_EQ(recorder.shown.size(), 1) << recorder.shown.join('\n').toStdString();
        const QList<SpooledJob> jobs = newJobsOnceWritten(1);
        ASSERT_EQ(jobs.size(), 1);
        EXPECT_EQ(jobs[0].printedPages(), QList<int>({2, 4}));
    }
    recorder.shown.clear();
    const QString pdf = testing_support::dataHome() + "/mended.pdf";
    const PrintDialogAnswer answer(offering(PrivateCups::kQueue), [&](platform::PrintDialog* dialog) {
        testing_support::typePages(dialog, "3,");
        testing_support::choosePrinter(dialog, "Print to File (PDF)");
        testing_support::typeFileName(dialog, pdf);
        testing_support::pressPrint(dialog);
        if (!dialog->isVisible()) return;
        testing_support::type(dialog->findChild<QLineEdit*>("pagesLineEdit"), "3");
        testing_support::pressPrint(dialog);
        if (dialog->isVisible()) testing_support::pressCancel(dialog);
    });
    EXPECT_EQ(platform::printPages("Pages", numberedPages(5)), PrintResult::Printed);
    EXPECT_EQ(recorder.shown.join('\n').toStdString(),
              "The pages to print could not be read: nothing follows the last comma. Write pages and ranges of pages "
              "separated by commas, for example \"1-3, 5\".");
    QStringList printed;
    for (const testing_support::PdfWord& word : testing_support::pdfWords(pdf)) printed << word.text;
    EXPECT_EQ(printed.join(" ").toStdString(), "Page3");
}

}  // namespace
