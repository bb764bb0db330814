// The hand-over to a printer's queue when the server fails it, is slow, and Cancel part-way: each
// failure told as what happened, in words a user can act on; a slow answer waited for; a job the
// server makes after a Cancel withdrawn once it answers; the document's sending stopped between
// two of its blocks.
#include "OwnProcess.h"
#include "PrintQueueFixture.h"
#include "Waits.h"
#include "platform/printjob/apart/PrintWorker.h"
#include "platform/printjob/server/QueueHandOver.h"
#include "platform/threads/ServingThread.h"
#include <QBuffer>
#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <csignal>
#include <gtest/gtest.h>

namespace {

using platform::PrintResult;
using print_queue::CancelWhen;
using print_queue::MessagesScope;
using print_queue::noisyPages;
using print_queue::numberedPages;
using print_queue::PrintQueue;
using print_queue::PrivateCups;
using print_queue::privateCups;
using print_queue::QueueAnswers;
using print_queue::kWaitingText;
using print_queue::WhenShown;

// Several blocks, within the server's request limit.
const platform::DrawPages kSeveralBlocks = noisyPages(1);
// Over the server's request limit, and more than the connection holds (the relay's share and the
// sockets' buffers), so that a kill at its first block lands while the rest is still being sent.
const platform::DrawPages kOverTheLimit = noisyPages(4);
// A spool that cannot take kSeveralBlocks, but does take a job's control file.
constexpr qint64 kSpoolRoom = 16 * 1024;
constexpr char kGoneQueue[] = "Cobaltquill_Gone";

const QString kNotAnswering =
    QStringLiteral("The printout could not be printed: The print server is not running or stopped answering.");
const QString kTooLarge = QStringLiteral(
    "The printout could not be printed: The print server refused the printout as too large or has no room for it.");

// Sends the server `signal` once a request of `operation` has passed `bytes` of its body.
bool signalServerAt(ipp_op_t operation, qint64 bytes, int signal) {
    const pid_t server = privateCups().serverId();
    privateCups().relay().onRequest(operation, bytes, [server, signal] { ::kill(server, signal); });
    return true;
}

struct Failure {
    const char* name;
    const char* printer;  // nullptr: the private queue
    platform::DrawPages document;
    // What happens once the print dialog is answered; false when it could not be arranged.
    std::function<bool()> happens;
    QString shown;
    bool serverLivesOn;  // and is asked to withdraw the job it made, which it does
};

const Failure kFailures[] = {
    {"ServerKilledWhileTheJobIsCreated", nullptr, numberedPages(2),
     [] { return signalServerAt(IPP_OP_CREATE_JOB, 0, SIGKILL); }, kNotAnswering, false},
    {"QueueRemovedAfterTheDialogOpened", kGoneQueue, numberedPages(2), [] { return privateCups().removeQueue(kGoneQueue); },
     QStringLiteral("The printout could not be printed: The printer \"Cobaltquill_Gone\" no longer exists."), true},
    {"ServerKilledWhileTheDocumentIsSent", nullptr, kOverTheLimit,
     [] { return signalServerAt(IPP_OP_SEND_DOCUMENT, 64 * 1024, SIGKILL); }, kNotAnswering, false},
    // A document the connection holds whole: libcups waits for the answer and leaves the status
    // of the one before.
    {"ServerKilledBeforeItAnswersTheDocument", nullptr, numberedPages(2),
     [] { return signalServerAt(IPP_OP_SEND_DOCUMENT, 0, SIGKILL); }, kNotAnswering, false},
    {"DocumentOverTheServersSizeLimit", nullptr, kOverTheLimit, [] { return true; }, kTooLarge, true},
    {"ServersSpoolDiskFull", nullptr, kSeveralBlocks, [] { return privateCups().limitFiles(kSpoolRoom); },
     kTooLarge, true},
    {"NoPrintServerRunning", nullptr, numberedPages(2),
     [] {
         privateCups().end();
         privateCups().relay().close();
         return true;
     },
     kNotAnswering, false},
};

void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

// The recorder's answers, with what happens once the dialog is answered.
class HappeningAnswers : public QueueAnswers {
public:
    bool printDialog(platform::PrintSettings& settings, QWidget* parent, int pageCount, const platform::PrintDialogShow& show) override {
        const bool answered = QueueAnswers::printDialog(settings, parent, pageCount, show);
        arranged = happens();
        return answered;
    }
    std::function<bool()> happens;
    bool arranged = false;
};

class QueueFailure : public PrintQueue, public ::testing::WithParamInterface<Failure> {};

TEST_P(QueueFailure, IsToldAsWhatHappened) {
    const Failure& failure = GetParam();
    if (failure.printer) {
        ASSERT_TRUE(privateCups().addQueue(failure.printer)) << privateCups().note().toStdString();
    }
    const QStringList before = privateCups().jobsOnServer();
    auto answers = std::make_unique<HappeningAnswers>();
    HappeningAnswers& recorder = *answers;
    const MessagesScope scope(std::move(answers));
    recorder.printAnswer = true;
    if (failure.printer) recorder.printer = failure.printer;
    recorder.happens = failure.happens;
    const PrintResult result = platform::printPages("Failing", failure.document);
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), failure.shown.toStdString());
    EXPECT_EQ(result, PrintResult::Failed);
    ASSERT_TRUE(recorder.arranged) << privateCups().note().toStdString();
    ASSERT_TRUE(privateCups().recover()) << privateCups().note().toStdString();
    if (failure.serverLivesOn) {
        EXPECT_EQ(privateCups().jobsOnServer().join(' ').toStdString(), before.join(' ').toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, QueueFailure, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<Failure>& info) { return info.param.name; });

// The recorder's answers, holding the rest of the answer to a request of `operation` after its
// head once the dialog is answered: Qt asks the server for its printers before the dialog.
class HoldingAnswers : public QueueAnswers {
public:
    explicit HoldingAnswers(ipp_op_t operation) : operation_(operation) {}
    bool printDialog(platform::PrintSettings& settings, QWidget* parent, int pageCount, const platform::PrintDialogShow& show) override {
        privateCups().relay().holdAnswer(operation_);
        return QueueAnswers::printDialog(settings, parent, pageCount, show);
    }

private:
    ipp_op_t operation_;
};

// Whether the progress window says the printout waits for the queue while an answer is held.
bool waitsForAHeldAnswer(const QString& shown) {
    return shown == kWaitingText && privateCups().relay().holdsAnAnswer();
}

// Longer than any give-up by the clock a hand-over could have and still seem to wait for a slow
// server (a few seconds), past the moment the progress window says it waits.
constexpr qint64 kSlowAnswerMs = 8000;

// Whether the progress window has said for kSlowAnswerMs that the printout waits while an answer
// is held. Looked at with the window's events: the hold is no wait of the test's.
std::function<bool(const QString&)> heldLongPastTheWaitShown() {
    return [since = QElapsedTimer()](const QString& shown) mutable {
        if (!waitsForAHeldAnswer(shown)) return false;
        if (!since.isValid()) since.start();
        return since.hasExpired(kSlowAnswerMs);
    };
}

// A server slow between an answer's head and the rest, for each request the hand-over waits on:
// the rest comes only seconds after the printout has shown that it waits.
struct SlowAnswer {
    const char* name;
    ipp_op_t operation;
};

const SlowAnswer kSlowAnswers[] = {
    {"TheQueuesDescription", IPP_OP_GET_PRINTER_ATTRIBUTES},
    {"TheJobsCreation", IPP_OP_CREATE_JOB},
    {"TheDocumentsReceipt", IPP_OP_SEND_DOCUMENT},
};

void PrintTo(const SlowAnswer& slow, std::ostream* out) { *out << slow.name; }

class SlowServer : public PrintQueue, public ::testing::WithParamInterface<SlowAnswer> {};

TEST_P(SlowServer, IsWaitedForAndThePrintoutReachesTheQueue) {
    auto answers = std::make_unique<HoldingAnswers>(GetParam().operation);
    HoldingAnswers& recorder = *answers;
    const MessagesScope scope(std::move(answers));
    recorder.printAnswer = true;
    const WhenShown lettingGo(heldLongPastTheWaitShown(), [](QWidget&) { privateCups().relay().letGo(); });
    const PrintResult result = platform::printPages("Slow answer", numberedPages(2));
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
    ASSERT_EQ(result, PrintResult::Printed);
    EXPECT_EQ(lettingGo.times, 1);
    const QList<print_queue::SpooledJob> jobs = newJobsOnceWritten(1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].printedPages(), QList<int>({1, 2}));
}

INSTANTIATE_TEST_SUITE_P(Answers, SlowServer, ::testing::ValuesIn(kSlowAnswers),
                         [](const ::testing::TestParamInfo<SlowAnswer>& info) { return info.param.name; });

// Cancel after the head of the answer that makes the job: the rest, once it comes, names the job,
// which is withdrawn.
TEST_F(PrintQueue, CancelWhileTheJobsCreationIsHalfAnsweredLeavesNoJobOnceTheRestComes) {
    auto answers = std::make_unique<HoldingAnswers>(IPP_OP_CREATE_JOB);
    HoldingAnswers& recorder = *answers;
    const MessagesScope scope(std::move(answers));
    recorder.printAnswer = true;
    const QStringList before = privateCups().jobsOnServer();
    const CancelWhen canceller(waitsForAHeldAnswer);
    const PrintResult result = platform::printPages("Half answered", numberedPages(2));
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
    EXPECT_EQ(result, PrintResult::Cancelled);
    EXPECT_EQ(canceller.presses(), 1);
    privateCups().relay().letGo();
    EXPECT_TRUE(QTest::qWaitFor([&] { return privateCups().jobsOnServer() == before; }, testing_support::kEventWaitMs));
    EXPECT_EQ(privateCups().jobsOnServer().join(' ').toStdString(), before.join(' ').toStdString());
    EXPECT_EQ(newJobs().size(), 0);
}

// A server that answers two seconds late: Cancel gives up on the answer that makes the job before
// it comes, the program ends at once, and the answer comes within the program's last two seconds,
// which withdraw the job it names.
TEST_F(PrintQueue, QuitJustAfterCancelWhileTheServerAnswersLateLeavesNoJob) {
    testing_support::inAProcessOfItsOwn([] {
        auto answers = std::make_unique<QueueAnswers>();
        QueueAnswers& recorder = *answers;
        const MessagesScope scope(std::move(answers));
        recorder.printAnswer = true;
        const QStringList before = privateCups().jobsOnServer();
        const int answered = privateCups().relay().answers(IPP_OP_CREATE_JOB);
        privateCups().relay().answerLate(std::chrono::seconds(2));
        // Once the server has made the job, its answer still on the way.
        const CancelWhen canceller([answered](const QString& shown) {
            return shown == kWaitingText && privateCups().relay().answers(IPP_OP_CREATE_JOB) > answered;
        });
        ASSERT_EQ(platform::printPages("Quit before the answer", numberedPages(2)), PrintResult::Cancelled);
        EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
        platform::ServingThread::endAll();
        EXPECT_EQ(privateCups().jobsOnServer().join(' ').toStdString(), before.join(' ').toStdString());
    });
}

TEST_F(PrintQueue, CancelWhileTheServerCreatesTheJobLeavesNoJobOnceItAnswers) {
    auto answers = std::make_unique<QueueAnswers>();
    QueueAnswers& recorder = *answers;
    const MessagesScope scope(std::move(answers));
    recorder.printAnswer = true;
    const QStringList before = privateCups().jobsOnServer();
    const int answered = privateCups().relay().answers(IPP_OP_CREATE_JOB);
    // The server stops just as the request that creates the job reaches it.
    const auto stopped = std::make_shared<std::atomic<bool>>(false);
    const pid_t server = privateCups().serverId();
    privateCups().relay().onRequest(IPP_OP_CREATE_JOB, 0, [server, stopped] {
        ::kill(server, SIGSTOP);
        stopped->store(true);
    });
    const CancelWhen canceller([&stopped](const QString&) { return stopped->load(); });
    const PrintResult result = platform::printPages("Created late", numberedPages(2));
    EXPECT_EQ(recorder.shown.join('\n').toStdString(), "");
    EXPECT_EQ(result, PrintResult::Cancelled);
    EXPECT_EQ(canceller.presses(), 1);
    ASSERT_TRUE(privateCups().resume()) << privateCups().note().toStdString();
    // Going on, the server reads the request, makes the job and answers.
    ASSERT_TRUE(QTest::qWaitFor([&] { return privateCups().relay().answers(IPP_OP_CREATE_JOB) > answered; },
                                testing_support::kEventWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return privateCups().jobsOnServer() == before; }, testing_support::kEventWaitMs));
    EXPECT_EQ(privateCups().jobsOnServer().join(' ').toStdString(), before.join(' ').toStdString());
    EXPECT_EQ(newJobs().size(), 0);
}

// A document that cancels the hand-over as its second block is read.
class CancellingDocument : public QBuffer {
public:
    explicit CancellingDocument(const QByteArray& bytes) {
        setData(bytes);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // On the worker, before the hand-over reads.
    void cancels(platform::ApartWork& work) { work_ = &work; }
    static constexpr qint64 kBlock = 64 * 1024;

protected:
    qint64 readData(char* data, qint64 size) override {
        if (pos() >= kBlock) work_->cancel();
        return QBuffer::readData(data, size);
    }

private:
    platform::ApartWork* work_ = nullptr;
};

TEST_F(PrintQueue, CancelBetweenTheDocumentsBlocksStopsTheHandOverAndLeavesNoJob) {
    const QStringList before = privateCups().jobsOnServer();
    CancellingDocument document(QByteArray(16 * CancellingDocument::kBlock, 'x'));
    const platform::QueueJob job{PrivateCups::kQueue, "Cancelled part-way", {}};
    auto handOver = std::make_shared<platform::HandOver>();
    const std::shared_ptr<platform::ApartWork> work = platform::runApart([&](platform::ApartWork& apart) {
        document.cancels(apart);
        *handOver = platform::queueDocument(job, document, apart);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return work->isDone(); }, testing_support::kEventWaitMs));
    EXPECT_EQ(handOver->outcome, platform::HandOver::Outcome::Cancelled) << handOver->reason.toStdString();
    // The block being read at Cancel still went; no block after it was read.
    EXPECT_EQ(document.pos(), 2 * CancellingDocument::kBlock);
    EXPECT_TRUE(QTest::qWaitFor([&] { return privateCups().jobsOnServer() == before; }, testing_support::kEventWaitMs));
    EXPECT_EQ(privateCups().jobsOnServer().join(' ').toStdString(), before.join(' ').toStdString());
}

}  // namespace
