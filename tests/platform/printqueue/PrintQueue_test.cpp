// Printouts to a real, stopped CUPS queue of the test's own: the pages, their order and the
// copies that reach it, Cancel leaving no job, even while the server itself is stopped, a refusal
// told in the server's words, and the file that waits for the queue. Skipped, with a note, where
// no CUPS server can be started.
#include "FullDevice.h"
#include "PrintDialogGestures.h"
#include "PrintQueueFixture.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "Waits.h"
#include "platform/Messages.h"
#include "platform/printjob/PagedPrintRun.h"
#include "platform/printjob/apart/PrintWorker.h"
#include "platform/printjob/dialogs/PrintDialog.h"
#include "platform/printjob/server/PrinterList.h"
#include "platform/printjob/server/QueueHandOver.h"
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <sys/stat.h>

namespace {

using platform::PageCanvas;
using platform::PrintResult;
using print_queue::CancelWhen;
using print_queue::kWaitingText;
using print_queue::MessagesScope;
using print_queue::numberedPages;
using print_queue::printoutFolder;
using print_queue::PrintQueue;
using print_queue::PrivateCups;
using print_queue::privateCups;
using print_queue::QueueAnswers;
using print_queue::Variable;
using print_queue::SpooledJob;

// `question` asked apart from the window thread, as the print dialog asks it, and answered.
void askedApart(const std::function<platform::ServerAnswer(platform::ApartWork&)>& question) {
    const auto answer = std::make_shared<platform::ServerAnswer>(platform::ServerAnswer::Silent);
    const std::shared_ptr<platform::ApartWork> work =
        platform::askServerApart([question, answer](platform::ApartWork& apart) { *answer = question(apart); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return work->isDone(); }, testing_support::kEventWaitMs));
    EXPECT_EQ(*answer, platform::ServerAnswer::Answered);
}

platform::PrinterList askedPrinters() {
    const auto list = std::make_shared<platform::PrinterList>();
    askedApart([list](platform::ApartWork& apart) { return platform::askForPrinters(apart, *list); });
    return *list;
}

platform::PrinterDescription ownDescription(const platform::PrinterDescription& listed) {
    const auto printer = std::make_shared<platform::PrinterDescription>(listed);
    askedApart([printer](platform::ApartWork& apart) { return platform::askForOwnDescription(apart, *printer); });
    return *printer;
}

// Asked apart from the window thread, the server lists its queue with the papers and job options
// it takes, asking no queue's own description (its PPD); asked apart in its turn, that
// description gives the papers by the PPD's names, each as a job names it, and its own options.
TEST_F(PrintQueue, TheServerIsAskedApartForItsQueueAndThePapersItTakes) {
    const int ppdsBefore = privateCups().relay().answers(IPP_OP_CUPS_GET_PPD);
    const platform::PrinterList list = askedPrinters();
    EXPECT_EQ(privateCups().relay().answers(IPP_OP_CUPS_GET_PPD), ppdsBefore);
    const platform::PrinterDescription* listed = list.find(PrivateCups::kQueue);
    ASSERT_NE(listed, nullptr);
    EXPECT_FALSE(listed->ownDescriptionAsked);
    EXPECT_EQ(listed->type, "Generic CUPS-PDF Printer (w/ options)");
    const platform::PrinterDescription described = ownDescription(*listed);
    const platform::PrinterDescription* queue = &described;
    EXPECT_TRUE(queue->ownDescriptionAsked);
    QStringList papers;
    for (const platform::PrinterPaper& paper : queue->papers) papers << paper.name + "=" + paper.media;
    for (const char* paper : {"A4=A4", "A5=A5", "US Letter=Letter", "ANSI A=AnsiA", "US Legal=Legal"})
        EXPECT_TRUE(papers.contains(paper)) << paper << " among " << papers.join(", ").toStdString();
    ASSERT_GE(queue->defaultPaper, 0);
    EXPECT_EQ(queue->papers[queue->defaultPaper].size.id(), QPageSize::A4);
    // Of its two names for Letter, the one a job gives it as Qt does.
    EXPECT_EQ(queue->paperLike(QPageSize(QPageSize::Letter))->name.toStdString(), "US Letter");
    EXPECT_FALSE(queue->twoSided);
    QStringList own;
    for (const platform::PrinterOption& option : queue->ownOptions) own << option.text;
    EXPECT_TRUE(own.contains("Output Resolution")) << own.join(", ").toStdString();
    ASSERT_NE(queue->jobOption("number-up"), nullptr);
    EXPECT_EQ(queue->jobOption("number-up")->choices.size(), 6);
}

// The user's own default printer, as libcups reads it: LPDEST first, then the user's lpoptions,
// whose instances of a queue are offered as printers of their own, each with the options set for
// it there shown as chosen.
TEST_F(PrintQueue, TheUsersOwnDefaultAndInstancesAreOffered) {
    const QString home = testing_support::freshFolder("home with lpoptions");
    ASSERT_TRUE(QDir(home).mkpath(".cups"));
    QFile options(home + "/.cups/lpoptions");
    ASSERT_TRUE(options.open(QIODevice::WriteOnly));
    options.write(("Dest " + PrivateCups::kQueue + "/draft media=A5 number-up=2 job-priority=20\nDefault " +
                   PrivateCups::kQueue + "/draft\n")
                      .toUtf8());
    options.close();
    const Variable homeFolder("HOME", QFile::encodeName(home));
    {
        const Variable none("LPDEST", QByteArray());
        const platform::PrinterList list = askedPrinters();
        EXPECT_EQ(list.defaultPrinter.toStdString(), (PrivateCups::kQueue + "/draft").toStdString());
        const platform::PrinterDescription* instance = list.find(PrivateCups::kQueue + "/draft");
        ASSERT_NE(instance, nullptr);
        EXPECT_EQ(instance->type, "Generic CUPS-PDF Printer (w/ options)");
        EXPECT_EQ(instance->jobOption("number-up")->chosen, "2");
        EXPECT_EQ(instance->defaultPriority, 20);
        EXPECT_EQ(list.find(PrivateCups::kQueue)->jobOption("number-up")->chosen, "1");
    }
    const Variable lpdest("LPDEST", PrivateCups::kQueue.toUtf8());
    EXPECT_EQ(askedPrinters().defaultPrinter.toStdString(), PrivateCups::kQueue.toStdString());
}

// Each case a test of its own, so that each has the hang limit to itself on a busy machine.
struct PagesAndCopies {
    const char* name;
    int pages;
    int from, to;
    bool lastFirst;
    int copies;
    bool collate;
    QList<int> printed;
};

const PagesAndCopies kPagesAndCopies[] = {
    {"EveryPage", 3, 0, 0, false, 1, true, {1, 2, 3}},
    {"ARange", 5, 2, 4, false, 1, true, {2, 3, 4}},
    {"TheLastFirst", 5, 0, 0, true, 1, true, {5, 4, 3, 2, 1}},
    {"CopiesCollated", 3, 0, 0, false, 2, true, {1, 2, 3, 1, 2, 3}},
    {"CopiesNotCollated", 3, 0, 0, false, 2, false, {1, 1, 2, 2, 3, 3}},
    {"ARangeTheLastFirstCopies", 5, 4, 5, true, 2, true, {5, 4, 5, 4}},
};

void PrintTo(const PagesAndCopies& c, std::ostream* out) { *out << c.name; }

class PagesAndCopiesQueue : public PrintQueue, public ::testing::WithParamInterface<PagesAndCopies> {};

TEST_P(PagesAndCopiesQueue, ReachTheQueue) {
    const PagesAndCopies& c = GetParam();
    auto answers = std::make_unique<QueueAnswers>();
    QueueAnswers& recorder = *answers;
    const MessagesScope scope(std::move(answers));
    recorder.printAnswer = true;
    recorder.fromPage = c.from;
    recorder.toPage = c.to;
    recorder.lastPageFirst = c.lastFirst;
    recorder.copies = c.copies;
    recorder.collateCopies = c.collate;
    const PrintResult result = platform::printPages("Numbered", numberedPages(c.pages));
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
    ASSERT_EQ(result, PrintResult::Printed);
    const QList<SpooledJob> jobs = newJobsOnceWritten(1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].printedPages(), c.printed);
    EXPECT_EQ(jobs[0].attribute("job-name"), QStringList{"Numbered"});
}

INSTANTIATE_TEST_SUITE_P(ThePagesTheirOrderAndTheCopies, PagesAndCopiesQueue, ::testing::ValuesIn(kPagesAndCopies),
                         [](const ::testing::TestParamInfo<PagesAndCopies>& info) { return info.param.name; });

// A class of printers names no papers or options of its own: it is offered as a printer, its
// Properties offer every paper and the job options the server takes, and the job goes to the
// class on the paper chosen, with the job options chosen.
TEST_F(PrintQueue, AClassOfPrintersOffersEveryPaperAndTheJobOptionsAndTakesTheJob) {
    const QString printerClass = QStringLiteral("Cobaltquill_Class");
    ASSERT_TRUE(privateCups().addClass(printerClass, PrivateCups::kQueue)) << privateCups().note().toStdString();
    struct ClassRemoved {
        QString name;
        ~ClassRemoved() { privateCups().removeQueue(name); }
    } const removed{printerClass};
    QueueAnswers& recorder = realDialogs();
    QStringList tabs;
    int papers = 0;
    const testing_support::PrintDialogAnswer answer(
        testing_support::offering(printerClass), [&](platform::PrintDialog* dialog) {
            testing_support::choosePrinter(dialog, printerClass);
            testing_support::choosePaper(dialog, "A5", "landscape");
            testing_support::inProperties(dialog, [&](QWidget* properties) {
                auto* tabWidget = properties->findChild<QTabWidget*>("propertiesTabs");
                for (int at = 0; at < tabWidget->count(); ++at) tabs << tabWidget->tabText(at);
                papers = properties->findChild<QComboBox*>("pageSizeCombo")->count();
                testing_support::chooseEntry(testing_support::labelledDropDown(properties, "Pages per sheet"), "2");
                testing_support::chooseEntry(properties->findChild<QComboBox*>("endBannerPageCombo"), "Confidential");
            });
            testing_support::pressPrint(dialog);
            if (dialog->isVisible()) testing_support::pressCancel(dialog);
        });
    const PrintResult result = platform::printPages("Through a class", numberedPages(2));
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
    EXPECT_EQ(tabs, (QStringList{"Page", "Job Options"}));
    EXPECT_EQ(papers, platform::aFile().papers.size());
    ASSERT_EQ(result, PrintResult::Printed);
    const QList<SpooledJob> jobs = newJobsOnceWritten(1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(jobs[0].attribute("job-printer-uri").join(' ').endsWith("/" + printerClass))
        << jobs[0].attribute("job-printer-uri").join(' ').toStdString();
    EXPECT_EQ(jobs[0].attribute("media"), QStringList{"A5"});
    EXPECT_EQ(jobs[0].attribute("number-up"), QStringList{"2"});
    EXPECT_EQ(jobs[0].attribute("job-sheets"), (QStringList{"none", "confidential"}));
    EXPECT_EQ(jobs[0].documentPages(), QList<int>({1, 2}));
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
    const PrintResult result = platform::printPages("Long", draw);
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
    EXPECT_EQ(result, PrintResult::Cancelled);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(newJobs().size(), 0);
}

// The server stopped for the scope of a test, and going on again at its end whatever happens.
class StoppedServer {
public:
    StoppedServer() { privateCups().pause(); }
    ~StoppedServer() { resume(); }
    // Returns once the server answers again.
    bool resume() {
        if (!stopped_) return true;
        stopped_ = false;
        return privateCups().resume();
    }

private:
    bool stopped_ = true;
};

QStringList spoolEntries() {
    return QDir(printoutFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The recorder's answers, stopping the server once the dialog is answered: Qt asks the server
// for its printers before the dialog, on the GUI thread, and waits for it there.
class StoppingAnswers : public QueueAnswers {
public:
    bool printDialog(platform::PrintSettings& settings, QWidget* parent, int pageCount, const platform::PrintDialogShow& show) override {
        stopped.emplace();
        return QueueAnswers::printDialog(settings, parent, pageCount, show);
    }
    std::optional<StoppedServer> stopped;
};

TEST_F(PrintQueue, CancelWhileTheServerIsStoppedEndsTheWaitAndLeavesNoJobOnceItGoesOn) {
    auto answers = std::make_unique<StoppingAnswers>();
    StoppingAnswers& recorder = *answers;
    const MessagesScope scope(std::move(answers));
    recorder.printAnswer = true;
    const CancelWhen canceller([](const QString& shown) { return shown == kWaitingText; });
    const PrintResult result = platform::printPages("Slow server", numberedPages(3));
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
    EXPECT_EQ(result, PrintResult::Cancelled);
    EXPECT_EQ(canceller.presses(), 1);
    ASSERT_TRUE(recorder.stopped && recorder.stopped->resume()) << privateCups().note().toStdString();
    EXPECT_EQ(newJobs().size(), 0);
    EXPECT_EQ(spoolEntries(), QStringList());
}

// A document whose first read waits until the test lets it go on, by which time the job it
// belongs to has been made.
class HeldDocument : public QBuffer {
public:
    explicit HeldDocument(const QByteArray& bytes) {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }
    bool isReading() {
        const std::lock_guard lock(mutex_);
        return reading_;
    }
    void letGo() {
        {
            const std::lock_guard lock(mutex_);
            held_ = false;
        }
        changed_.notify_all();
    }

protected:
    qint64 readData(char* data, qint64 size) override {
        std::unique_lock lock(mutex_);
        reading_ = true;
        changed_.wait(lock, [this] { return !held_; });
        return QBuffer::readData(data, size);
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool reading_ = false;
    bool held_ = true;
};

TEST_F(PrintQueue, AJobTheServerMadeIsWithdrawnWhenCancelledWhileTheServerIsStopped) {
    HeldDocument document(QByteArray(256 * 1024, 'x'));
    const platform::QueueJob job{PrivateCups::kQueue, "Withdrawn", {}};
    auto handOver = std::make_shared<platform::HandOver>();
    const std::shared_ptr<platform::ApartWork> work =
        platform::runApart([&](platform::ApartWork& apart) { *handOver = platform::queueDocument(job, document, apart); });
    // The job is made and its document begun before the document is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return document.isReading() && newJobs().size() == 1; },
                                testing_support::kEventWaitMs));
    StoppedServer stopped;
    work->cancel();
    document.letGo();
    ASSERT_TRUE(QTest::qWaitFor([&] { return work->isDone(); }, testing_support::kEventWaitMs));
    EXPECT_EQ(handOver->outcome, platform::HandOver::Outcome::Cancelled) << handOver->reason.toStdString();
    ASSERT_TRUE(stopped.resume()) << privateCups().note().toStdString();
    // The withdrawal left for the stopped server is read once it goes on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return newJobs().isEmpty(); }, testing_support::kEventWaitMs));
}

TEST_F(PrintQueue, AQueueThatRefusesTheJobSaysWhyInTheServersWords) {
    auto answers = std::make_unique<QueueAnswers>();
    QueueAnswers& recorder = *answers;
    const MessagesScope scope(std::move(answers));
    recorder.printAnswer = true;
    ASSERT_TRUE(privateCups().setAccepting(false)) << privateCups().note().toStdString();
    const PrintResult result = platform::printPages("Refused", numberedPages(2));
    EXPECT_EQ(recorder.shown.join('\n').toStdString(),
              QStringLiteral("The printout could not be printed: Destination \"%1\" is not accepting jobs.")
                  .arg(PrivateCups::kQueue)
                  .toStdString());
    EXPECT_EQ(result, PrintResult::Failed);
    ASSERT_TRUE(privateCups().setAccepting(true)) << privateCups().note().toStdString();
    EXPECT_EQ(newJobs().size(), 0);
}

// Numbered pages whose waiting file's disk fills up as the third is drawn.
class FillingUp : public platform::PagedPrintout {
public:
    int countPages(QSizeF, platform::ApartWork&) const override { return 40; }
    void drawPage(int page, PageCanvas& canvas) const override {
        if (page == 2) filledUp = testing_support::fillUpFilesUnder(printoutFolder() + "/printout-");
        canvas.drawString(QStringLiteral("Page%1").arg(page + 1), 25, 110);
    }
    mutable std::atomic<int> filledUp{0};
};

TEST_F(PrintQueue, APrintoutThatCannotBeWrittenWholeSendsNoJob) {
    auto answers = std::make_unique<QueueAnswers>();
    QueueAnswers& recorder = *answers;
    const MessagesScope scope(std::move(answers));
    recorder.printAnswer = true;
    const FillingUp pages;
    const PrintResult result = platform::printPages("Cut short", pages);
    EXPECT_EQ(pages.filledUp.load(), 1);
    EXPECT_EQ(recorder.shown.join('\n').toStdString(),
              ("The printout could not be printed: the disk holding " + printoutFolder() + " is full.").toStdString());
    EXPECT_EQ(result, PrintResult::Failed);
    EXPECT_EQ(newJobs().size(), 0);
    EXPECT_EQ(spoolEntries(), QStringList());
}

TEST_F(PrintQueue, ThePrintoutWaitsInAPrivateFolderAndOnlyWhatKilledPrintoutsLeftIsSwept) {
    auto answers = std::make_unique<QueueAnswers>();
    QueueAnswers& recorder = *answers;
    const MessagesScope scope(std::move(answers));
    recorder.printAnswer = true;
    QDir().mkpath(printoutFolder());
    // Of the exact shape a printout's file has for a moment, and the near ones that are not.
    const QStringList left{"printout-Ab3xY9.pdf", "printout-0000zz.pdf"};
    const QStringList kept{"printout-Ab3xY9.pdf~", "printout-Ab3x.pdf", "printout-Ab3xY9.PDF", "my-printout-Ab3xY9.pdf",
                           "printout-Ab3xY.9.pdf", "notes.pdf"};
    for (const QString& name : left + kept) {
        QFile file(printoutFolder() + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QDir(printoutFolder()).mkdir("printout-Zz9zZ9.pdf");
    const PrintResult result = platform::printPages("Swept", numberedPages(2));
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
    ASSERT_EQ(result, PrintResult::Printed);
    EXPECT_EQ(newJobsOnceWritten(1).size(), 1);
    QStringList expected = kept;
    expected << "printout-Zz9zZ9.pdf";
    expected.sort();
    EXPECT_EQ(spoolEntries(), expected);
    struct stat folder {};
    ASSERT_EQ(::stat(QFile::encodeName(printoutFolder()).constData(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

// As a relay's act kills it: the test recovers the server before its end is seen, and a server
// taken for one stopped would never answer again.
TEST_F(PrintQueue, TheServerKilledAMomentAgoIsStartedAgain) {
    ASSERT_EQ(::kill(privateCups().serverId(), SIGKILL), 0);
    ASSERT_TRUE(privateCups().recover()) << privateCups().note().toStdString();
    EXPECT_TRUE(privateCups().isRunning());
}

}  // namespace
