// Printouts to a real, stopped CUPS queue of the test's own: the pages, their order and the
// copies that reach it, the print dialog's free-form pages and page set applied once, and
// Cancel leaving no job. Skipped, with a note, where no CUPS server can be started.
#include "PrintQueueEnvironment.h"
#include "TestEnvironment.h"
#include "platform/Messages.h"
#include "platform/printing/PrintPages.h"
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using platform::PageCanvas;
using platform::PrintResult;
using print_queue::PrivateCups;
using print_queue::SpooledJob;
using print_queue::privateCups;

// Page n reads "Page<n>".
platform::DrawPages numberedPages(int count) {
    return [count](PageCanvas& canvas) {
        for (int page = 1; page <= count; ++page) {
            if (page > 1) canvas.nextPage();
            canvas.drawString(QStringLiteral("Page%1").arg(page), 25, 110);
        }
    };
}

// The recorder's answers, with the private queue as the printer.
class QueueAnswers : public platform::RecordingMessages {
public:
    bool printDialog(QPrinter& printer, QWidget* parent, int pageCount) override {
        printer.setPrinterName(PrivateCups::kQueue);
        return RecordingMessages::printDialog(printer, parent, pageCount);
    }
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

class PrintQueue : public ::testing::Test {
protected:
    void SetUp() override {
        if (!privateCups().isRunning()) GTEST_SKIP() << "No private CUPS server: " << privateCups().note().toStdString();
        earlierJobs_ = privateCups().jobs().size();
    }
    QList<SpooledJob> newJobs() const { return privateCups().jobs().mid(earlierJobs_); }

private:
    qsizetype earlierJobs_ = 0;
};

TEST_F(PrintQueue, QtOffersThePrivateQueue) {
    EXPECT_TRUE(QPrinterInfo::availablePrinterNames().contains(PrivateCups::kQueue));
}

TEST_F(PrintQueue, ThePagesTheirOrderAndTheCopiesReachTheQueue) {
    struct Case {
        const char* name;
        int pages;
        int from, to;
        bool lastFirst;
        int copies;
        bool collate;
        QList<int> printed;
    };
    const Case cases[] = {
        {"every page", 3, 0, 0, false, 1, true, {1, 2, 3}},
        {"a range", 5, 2, 4, false, 1, true, {2, 3, 4}},
        {"the last first", 5, 0, 0, true, 1, true, {5, 4, 3, 2, 1}},
        {"copies collated", 3, 0, 0, false, 2, true, {1, 2, 3, 1, 2, 3}},
        {"copies not collated", 3, 0, 0, false, 2, false, {1, 1, 2, 2, 3, 3}},
        {"a range, the last first, copies", 5, 4, 5, true, 2, true, {5, 4, 5, 4}},
    };
    auto answers = std::make_unique<QueueAnswers>();
    QueueAnswers& recorder = *answers;
    const MessagesScope scope(std::move(answers));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = privateCups().jobs().size();
        recorder.printAnswer = true;
        recorder.fromPage = c.from;
        recorder.toPage = c.to;
        recorder.lastPageFirst = c.lastFirst;
        recorder.copies = c.copies;
        recorder.collateCopies = c.collate;
        EXPECT_EQ(platform::printPages("Numbered", numberedPages(c.pages)), PrintResult::Printed);
        const QList<SpooledJob> jobs = privateCups().jobs().mid(before);
        ASSERT_EQ(jobs.size(), 1);
        EXPECT_EQ(jobs[0].printedPages(), c.printed);
        EXPECT_EQ(jobs[0].attribute("job-name"), QStringList{"Numbered"});
    }
    EXPECT_TRUE(recorder.shown.isEmpty());
}

TEST_F(PrintQueue, CancelWhilePrintingLeavesNoJob) {
    auto answers = std::make_unique<QueueAnswers>();
    QueueAnswers& recorder = *answers;
    const MessagesScope scope(std::move(answers));
    recorder.printAnswer = true;
    int presses = 0;
    QTimer canceller;
    QObject::connect(&canceller, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "printProgress" && window->isVisible() && recorder.printDialogs == 1) {
                ++presses;
                QTest::mouseClick(window->findChild<QPushButton*>("printProgressCancel"), Qt::LeftButton);
                canceller.stop();
            }
    });
    canceller.start(1);
    const auto draw = [](PageCanvas& canvas) {
        for (int page = 0; page < 5000; ++page) {
            if (page > 0) canvas.nextPage();
            for (int row = 0; row < 30; ++row) canvas.drawString(QStringLiteral("Row %1").arg(row), 25, 110 + 17 * row);
        }
    };
    EXPECT_EQ(platform::printPages("Long", draw), PrintResult::Cancelled);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(newJobs().size(), 0);
    EXPECT_TRUE(recorder.shown.isEmpty());
}

QPrintDialog* shownPrintDialog() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QPrintDialog*>(window); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

TEST_F(PrintQueue, TheDialogsFreeFormPagesAndPageSetAreAppliedOnce) {
    struct Case {
        const char* pages;    // typed into "Pages"; empty: every page
        const char* pageSet;  // as the dialog's Page Set lists it
        QList<int> printed;
    };
    const Case cases[] = {
        {"2,4", "All Pages", {2, 4}},
        {"3-5", "All Pages", {3, 4, 5}},
        {"1,3-4", "All Pages", {1, 3, 4}},
        {"", "Odd Pages", {1, 3, 5}},
        {"", "Even Pages", {2, 4}},
    };
    const MessagesScope qtDialogs(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pages) + " " + c.pageSet);
        const qsizetype before = privateCups().jobs().size();
        // The free-form pages are to be offered; a page set may be left out, and then every page
        // prints.
        bool offered = true;
        QTimer answering;
        QObject::connect(&answering, &QTimer::timeout, [&] {
            QPrintDialog* dialog = shownPrintDialog();
            if (!dialog) return;
            answering.stop();
            auto* printers = dialog->findChild<QComboBox*>("printers");
            printers->setCurrentIndex(printers->findText(PrivateCups::kQueue));
            auto* pagesChoice = dialog->findChild<QRadioButton*>("pagesRadioButton");
            auto* pageSet = dialog->findChild<QComboBox*>("pageSetCombo");
            if (*c.pages) {
                EXPECT_TRUE(!pagesChoice->isHidden() && pagesChoice->isEnabled());
                pagesChoice->click();
                dialog->findChild<QLineEdit*>("pagesLineEdit")->setText(c.pages);
            } else {
                offered = !pageSet->isHidden() && pageSet->isEnabled();
                if (offered) pageSet->setCurrentIndex(pageSet->findText(c.pageSet));
            }
            dialog->accept();
        });
        answering.start(10);
        EXPECT_EQ(platform::printPages("Pages", numberedPages(5)), PrintResult::Printed);
        const QList<SpooledJob> jobs = privateCups().jobs().mid(before);
        ASSERT_EQ(jobs.size(), 1);
        EXPECT_EQ(jobs[0].printedPages(), offered ? c.printed : QList<int>({1, 2, 3, 4, 5}));
    }
}

}  // namespace
