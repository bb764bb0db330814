// Printouts laid out apart, printed through the print dialog's choices, cancelled and failed.
#include "CacheHome.h"
#include "FileSizeLimit.h"
#include "HangLimit.h"
#include "PdfText.h"
#include "ShownProgressWindows.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "Waits.h"
#include "platform/printjob/PagedPrintRun.h"
#include "platform/printjob/runs/PageChoice.h"
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>

namespace {

using platform::PageCanvas;
using platform::PrintResult;
using testing_support::recorder;

// Page n reads "Page<n>"; only the first page sets the font, which the later ones keep.
platform::DrawPages numberedPages(int count) {
    return [count](PageCanvas& canvas) {
        canvas.setTextFont("Courier");
        canvas.setBold(true);
        for (int page = 1; page <= count; ++page) {
            if (page > 1) canvas.nextPage();
            canvas.drawString(QStringLiteral("Page%1").arg(page), 25, 110);
        }
    };
}

// The numbers of the printed pages, in the file's order.
QList<int> printedPages(const QString& pdf) {
    QList<int> pages;
    for (const testing_support::PdfWord& word : testing_support::pdfWords(pdf))
        if (word.text.startsWith("Page")) pages << word.text.mid(4).toInt();
    return pages;
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Presses Cancel in the progress window once `ready` holds and the window shows.
class CancelWhenShown {
public:
    // `pressed` runs right after the press, when the work has been told to stop.
    explicit CancelWhenShown(std::function<bool()> ready, std::function<void()> pressed = {})
        : ready_(std::move(ready)), pressed_(std::move(pressed)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == "printProgress" && window->isVisible() && ready_()) {
                    ++presses;
                    title = window->windowTitle();
                    QTest::mouseClick(window->findChild<QPushButton*>("printProgressCancel"), Qt::LeftButton);
                    if (pressed_) pressed_();
                    timer_.stop();
                }
        });
        timer_.start(1);
    }
    int presses = 0;
    QString title;  // of the window Cancel was pressed in

private:
    std::function<bool()> ready_;
    std::function<void()> pressed_;
    QTimer timer_;
};

TEST(PrintPages, PrintsThePagesTheDialogAskedForInItsOrderWithTheFontTheyBeganIn) {
    struct Case {
        int from, to;
        bool lastFirst;
        int copies;
        bool collate;
        QList<int> printed;
    };
    const Case cases[] = {
        {0, 0, false, 1, true, {1, 2, 3, 4, 5}}, {2, 4, false, 1, true, {2, 3, 4}}, {1, 1, false, 1, true, {1}},
        {0, 0, true, 1, true, {5, 4, 3, 2, 1}},  {4, 5, true, 1, true, {5, 4}},     {1, 2, false, 2, true, {1, 2, 1, 2}},
        {1, 2, true, 2, false, {2, 2, 1, 1}},    {5, 9, false, 1, true, {5}},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        const QString pdf = testing_support::dataHome() + QStringLiteral("/choice%1.pdf").arg(index++);
        recorder().printAnswers << pdf;
        recorder().fromPage = c.from;
        recorder().toPage = c.to;
        recorder().lastPageFirst = c.lastFirst;
        recorder().copies = c.copies;
        recorder().collateCopies = c.collate;
        EXPECT_EQ(platform::printPages("Numbered", numberedPages(5)), PrintResult::Printed);
        EXPECT_EQ(recorder().offeredPages, 5);
        EXPECT_EQ(printedPages(pdf), c.printed);
        // Every page, the first or not, in the font set on the first.
        const QVector<testing_support::PdfFont> fonts = testing_support::pdfFonts(pdf);
        ASSERT_EQ(fonts.size(), 1);
        EXPECT_EQ(fonts[0].name, "LiberationMono-Bold");
    }
    EXPECT_TRUE(recorder().shown.isEmpty());
}

TEST(PrintPages, DrawsApartFromTheEventLoopWhichKeepsAnswering) {
    const QString pdf = testing_support::dataHome() + "/apart.pdf";
    recorder().printAnswers << pdf;
    QThread* drawnOn = nullptr;
    std::atomic<int> ticks{0};
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&] { ++ticks; });
    ticking.start(0);
    // Each page waits for the event loop to turn once it has begun, so a loop held while the pages
    // are drawn fails the test however quick the build. Drawn pages are drawn again up to each
    // page printed: a few pages suffice.
    const int pageCount = 12;
    QDeadlineTimer giveUp(testing_support::kEventWaitMs);
    bool everyPageAnswered = true;
    const auto draw = [&](PageCanvas& canvas) {
        drawnOn = QThread::currentThread();
        for (int page = 0; page < pageCount; ++page) {
            if (page > 0) canvas.nextPage();
            const int before = ticks.load();
            while (ticks.load() == before && !giveUp.hasExpired()) QThread::msleep(1);
            if (ticks.load() == before) everyPageAnswered = false;
            for (int row = 0; row < 30; ++row) canvas.drawString(QStringLiteral("Row %1 of page %2").arg(row).arg(page), 25, 110 + 17 * row);
        }
    };
    EXPECT_EQ(platform::printPages("Apart", draw), PrintResult::Printed);
    EXPECT_NE(drawnOn, qApp->thread());
    EXPECT_TRUE(everyPageAnswered);
    EXPECT_EQ(testing_support::pdfPageCount(pdf), pageCount);
}

TEST(PrintPages, CancelWhilePrintingLeavesNoFileAndSaysNothing) {
    const QString folder = testing_support::freshFolder("cancelled");
    recorder().printAnswers << folder + "/long.pdf";
    CancelWhenShown canceller([] { return recorder().printDialogs == 1; });
    const auto draw = [](PageCanvas& canvas) {
        for (int page = 0; page < 5000; ++page) {
            if (page > 0) canvas.nextPage();
            for (int row = 0; row < 30; ++row) canvas.drawString(QStringLiteral("Row %1").arg(row), 25, 110 + 17 * row);
        }
    };
    EXPECT_EQ(platform::printPages("Long", draw), PrintResult::Cancelled);
    EXPECT_EQ(canceller.presses, 1);
    EXPECT_EQ(canceller.title, "Long");
    EXPECT_EQ(filesIn(folder), QStringList());
    EXPECT_TRUE(recorder().shown.isEmpty());
}

// Pages of 30 rows each, counting the pages drawn, from any thread.
class CountedPages : public platform::PagedPrintout {
public:
    explicit CountedPages(int count) : count_(count) {}
    int countPages(QSizeF, platform::ApartWork&) const override { return count_; }
    void drawPage(int page, PageCanvas& canvas) const override {
        for (int row = 0; row < 30; ++row) canvas.drawString(QStringLiteral("Row %1 of %2").arg(row).arg(page), 25, 110 + 17 * row);
        drawn.fetch_add(1);
    }
    mutable std::atomic<int> drawn{0};

private:
    int count_;
};

TEST(PrintPages, CancelWhilePrintingDrawsNoFurtherPage) {
    const QString folder = testing_support::freshFolder("stopped");
    recorder().printAnswers << folder + "/stopped.pdf";
    CountedPages pages(20000);
    int drawnAtCancel = -1;
    CancelWhenShown canceller([] { return true; }, [&] { drawnAtCancel = pages.drawn.load(); });
    EXPECT_EQ(platform::printPages("Stopped", pages), PrintResult::Cancelled);
    ASSERT_EQ(canceller.presses, 1);
    // At most the page in hand when Cancel was pressed is finished.
    EXPECT_LE(pages.drawn.load() - drawnAtCancel, 1);
    EXPECT_EQ(filesIn(folder), QStringList());
}

// What killed printouts left in the private folder goes, also when the printout is cancelled; a
// file named like one of them in the folder printed into is the user's, and stays.
TEST(PrintPages, APrintoutClearsWhatKilledPrintoutsLeftInThePrivateFolderAlsoWhenCancelled) {
    const QString folder = testing_support::freshFolder("killed before");
    const testing_support::CacheHome cache(folder + "/cache");
    const QString privateFolder = folder + "/cache/cobaltquill-printing";
    ASSERT_TRUE(QDir().mkpath(privateFolder));
    ASSERT_TRUE(QFile::setPermissions(privateFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner));
    ASSERT_TRUE(testing_support::writeFile(privateFolder + "/.long.pdf.printing-0000000k1ll3d", {}));
    ASSERT_TRUE(testing_support::writeFile(folder + "/.long.pdf.printing-0000000k1ll3d", "the user's"));
    recorder().printAnswers << folder + "/long.pdf";
    CancelWhenShown canceller([] { return recorder().printDialogs == 1; });
    CountedPages pages(20000);
    EXPECT_EQ(platform::printPages("Long", pages), PrintResult::Cancelled);
    EXPECT_EQ(filesIn(privateFolder), QStringList());
    EXPECT_EQ(filesIn(folder), QStringList{".long.pdf.printing-0000000k1ll3d"});
}

TEST(PrintPages, CancelWhileLayingOutStopsTheDrawingAndShowsNoDialog) {
    testing_support::HangLimit limit;
    recorder().printAnswers << testing_support::dataHome() + "/never.pdf";
    CancelWhenShown canceller([] { return true; });
    // Pages without end: only Cancel stops the drawing.
    const auto draw = [](PageCanvas& canvas) {
        for (;;) {
            canvas.drawString("Endless", 25, 110);
            canvas.nextPage();
        }
    };
    EXPECT_EQ(platform::printPages("Endless", draw), PrintResult::Cancelled);
    EXPECT_EQ(recorder().printDialogs, 0);
    EXPECT_FALSE(QFile::exists(testing_support::dataHome() + "/never.pdf"));
}

TEST(PrintPages, AFileThatCannotBeWrittenIsReportedOnceAndLeavesNothing) {
    // A folder that is not there, and a file that may grow no further part-way: ten pages take
    // some 12 kB, the limit stops them within the first few.
    const QString missing = testing_support::dataHome() + "/missing/out.pdf";
    recorder().printAnswers << missing;
    EXPECT_EQ(platform::printPages("Missing", numberedPages(2)), PrintResult::Failed);
    EXPECT_EQ(recorder().shown, QStringList{"The printout could not be written to " + missing + ": the folder " +
                                            testing_support::dataHome() + "/missing does not exist."});
    recorder().shown.clear();

    const QString folder = testing_support::freshFolder("full");
    recorder().printAnswers << folder + "/full.pdf";
    {
        const testing_support::FileSizeLimit limit(folder + "/*", 4000);
        EXPECT_EQ(platform::printPages("Full", numberedPages(10)), PrintResult::Failed);
    }
    EXPECT_EQ(recorder().shown, QStringList{"The printout could not be written to " + folder +
                                            "/full.pdf: the file would be larger than allowed."});
    EXPECT_EQ(filesIn(folder), QStringList());
}

TEST(PrintPages, PagesAQueueWouldPickArePickedFromThePrintoutItself) {
    using Parity = platform::PrintSettings::Parity;
    struct Case {
        QString ranges;
        Parity parity;
        bool lastFirst;
        QList<int> chosen;  // from 0
    };
    const Case cases[] = {
        {"2,4", Parity::All, false, {1, 3}},      {"3-5", Parity::All, false, {2, 3, 4}},
        {"", Parity::Odd, false, {0, 2, 4}},      {"", Parity::Even, true, {5, 3, 1}},
        {"2-5", Parity::Odd, false, {2, 4}},      {"1,5-9", Parity::All, false, {0, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ranges.toStdString());
        platform::PrintSettings settings;
        settings.pages = QPageRanges::fromString(c.ranges);
        settings.parity = c.parity;
        settings.lastPageFirst = c.lastFirst;
        EXPECT_EQ(platform::chosenPages(settings, 6), c.chosen);
    }
}

TEST(PrintPages, APrintoutDoneWithinHalfASecondShowsNoWindow) {
    // Each page takes a tenth of a second on the worker, counted and then printed, long enough for
    // the window to look at the work a few times. A trial the machine held up past the half
    // second says nothing, and is run again.
    const auto slowPage = [](PageCanvas& canvas) {
        QThread::msleep(100);
        canvas.drawString("Slow", 25, 110);
    };
    int quickTrials = 0;
    for (int trial = 0; trial < 10 && quickTrials == 0; ++trial) {
        recorder().printAnswers << testing_support::dataHome() + QStringLiteral("/quick%1.pdf").arg(trial);
        const testing_support::ShownProgressWindows shown;
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(platform::printPages("Quick", slowPage), PrintResult::Printed);
        if (clock.elapsed() >= 400) continue;
        ++quickTrials;
        EXPECT_EQ(shown.count, 0);
    }
    if (quickTrials == 0) GTEST_SKIP() << "the machine was too busy for a printout of a few tenths of a second";
}

TEST(PrintPages, AskedToQuitWhilePrintingTheWindowStillTakesCancel) {
    testing_support::HangLimit limit;
    recorder().printAnswers << testing_support::dataHome() + "/quit.pdf";
    // Pages without end: only Cancel stops the drawing.
    const auto draw = [](PageCanvas& canvas) {
        for (;;) {
            canvas.drawString("Endless", 25, 110);
            canvas.nextPage();
        }
    };
    bool quitAsked = false;
    int presses = 0;
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() != "printProgress" || !window->isVisible()) continue;
            if (!quitAsked) {
                QCoreApplication::exit(0);
                quitAsked = true;
            } else if (presses == 0) {
                ++presses;
                QTest::mouseClick(window->findChild<QPushButton*>("printProgressCancel"), Qt::LeftButton);
            }
        }
    });
    person.start(1);
    PrintResult result = PrintResult::Printed;
    // As in the program: the printout runs from the application's event loop, which quitting ends.
    QTimer::singleShot(0, [&] { result = platform::printPages("Endless", draw); });
    QCoreApplication::exec();
    EXPECT_TRUE(quitAsked);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(result, PrintResult::Cancelled);
}

}  // namespace
