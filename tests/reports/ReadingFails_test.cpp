// A report whose rows cannot be read (the books held by another program past the wait, the file
// moved away, a read error) tells the user so and never passes for the report: it shows no total
// for rows it does not hold, prints nothing, and closes. Print pressed while the rows are read
// prints every row once read, or nothing and says why.
#include "PdfText.h"
#include "ChildProcess.h"
#include "ReportsFixture.h"
#include "Waits.h"
#include "app/ConnectOrReport.h"
#include "db/Database.h"
#include "platform/Messages.h"
#include "reports/ReadingSource.h"
#include "reports/ReportWindows.h"
#include "reports/TotalledControls.h"
#include <QFile>
#include <QPointer>
#include <QTest>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>

namespace reports_tests {
namespace {

using namespace std::chrono_literals;

constexpr int kBooksInvoices = 300;  // more than a report shows at once

// The Register of 300 invoices, 1001 to 1300, each of one line.
void writeRegisterBooks() {
    execute("with recursive n(i) as (select 1 union all select i + 1 from n where i < 20) "
            "insert into tblCustomers (customerID, companyName, active) select i, 'Customer ' || i, 'Yes' from n");
    execute(QStringLiteral("with recursive n(i) as (select 1001 union all select i + 1 from n where i < %1) "
                           "insert into tblInvoices (invoiceNumber, invoiceDate, customerID, status, active) "
                           "select i, date('2024-01-01', '+' || (i - 1001) || ' days') || ' 00:00:00', i % 20 + 1, "
                           "'Open', 'Yes' from n")
                .arg(1000 + kBooksInvoices));
    execute("insert into tblInvoiceItems (lineID, invoiceNumber, description, price, quantity, discount, primaryTax, "
            "status) select invoiceNumber, invoiceNumber, 'Line', invoiceNumber % 97 + 0.25, 1, 0, 0, 'Open' "
            "from tblInvoices where invoiceNumber > 1000");
}

bool toldAsFirst(const QString& start) {
    for (const QString& message : testing_support::recorder().shown)
        if (message.startsWith(start)) return true;
    return false;
}

const QString kToldNotRead = "This report could not be read from the database:";
const QString kToldNotPrinted = "This report could not be read from the database, so nothing of it was printed:";

bool closedOnceTold(const char* name, const QString& message) {
    return QTest::qWaitFor([&] { return toldAsFirst(message); }, testing_support::kEventWaitMs) &&
           QTest::qWaitFor(
               [&] {
                   QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                   for (QWidget* window : QApplication::topLevelWidgets())
                       if (window->objectName() == QLatin1String(name) && window->isVisible()) return false;
                   return true;
               },
               testing_support::kEventWaitMs);
}

// The books held by another program as a writer holds them: in exclusive locking mode once it has
// written, which keeps out readers under the write-ahead log too.
class HeldBooks {
public:
    HeldBooks() {
        EXPECT_TRUE(connection_.connect());
        for (const char* statement : {"pragma locking_mode = exclusive", "begin immediate",
                                      "update tblInvoices set active = active where invoiceNumber = 1001", "commit"})
            EXPECT_TRUE(connection_.execute(QString::fromUtf8(statement))) << connection_.errorMessage().toStdString();
    }

private:
    db::Connection connection_;
};

// The database file away under another name until it is put back.
class FileAway {
public:
    FileAway() { EXPECT_TRUE(QFile::rename(db::databaseFilePath(), away())); }
    ~FileAway() { putBack(); }
    void putBack() {
        if (QFile::exists(away())) {
            EXPECT_TRUE(QFile::rename(away(), db::databaseFilePath()));
        }
    }

private:
    static QString away() { return db::databaseFilePath() + ".away"; }
};

struct Journal {
    const char* name;
    bool writeAheadLog;
};

void PrintTo(const Journal& journal, std::ostream* os) { *os << journal.name; }

class ReadingFails : public ReportsFixture, public ::testing::WithParamInterface<Journal> {
protected:
    void SetUp() override {
        ReportsFixture::SetUp();
        writeRegisterBooks();
        if (GetParam().writeAheadLog) execute("pragma journal_mode = wal");
        shown().clear();
    }
};

// The books held or the file away as the report opens: the connection's message, an empty list with
// no total, and Print, once the books are back, says the report could not be read and prints nothing.
TEST_P(ReadingFails, BooksUnreachableAsTheReportOpensAreToldAndNothingIsPrinted) {
    const struct {
        const char* name;
        std::function<std::function<void()>()> makeUnreachable;  // answers what makes them reachable again
    } cases[] = {
        {"held past the wait",
         [] {
             auto held = std::make_shared<std::unique_ptr<HeldBooks>>(std::make_unique<HeldBooks>());
             return [held] { held->reset(); };
         }},
        {"the file renamed away",
         [] {
             auto away = std::make_shared<FileAway>();
             return [away] { away->putBack(); };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown().clear();
        const std::function<void()> reachable = c.makeUnreachable();
        reports::ReportWindow* window = open(reports::showReportRegister, "reportRegister");
        ASSERT_TRUE(window);
        EXPECT_EQ(shown(), QStringList{app::kConnectIssue});
        EXPECT_EQ(window->reportList()->model()->rowCount(), 0);
        EXPECT_EQ(window->totalText(), "");
        reachable();

        const QString pdf = testing_support::dataHome() + "/register.pdf";
        testing_support::recorder().printAnswers << pdf;
        click(window, "checkPrint");
        EXPECT_TRUE(closedOnceTold("reportRegister", kToldNotPrinted));
        EXPECT_EQ(testing_support::recorder().printDialogs, 0);
        EXPECT_FALSE(QFile::exists(pdf));
        testing_support::recorder().printAnswers.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Journals, ReadingFails,
                         ::testing::Values(Journal{"RollbackJournal", false}, Journal{"WriteAheadLog", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Invoice numbers and statuses, whose source meets `fault` as it begins its `faultAt`th reading,
// counting the window's first rows as the first.
class FaultySource : public reports::ReadingSource {
public:
    FaultySource(int faultAt, std::function<void()> fault)
        : ReadingSource("select MIN(invoiceNumber), MAX(invoiceNumber) from tblInvoices"), faultAt_(faultAt),
          fault_(std::move(fault)) {}

    reports::RowWindow read(db::Connection& connection, reports::RowKey first, reports::RowKey last, int most,
                            const reports::TextsByKey*) const override {
        if (++readings_ == faultAt_) fault_();
        reports::RowWindow window;
        std::vector<qint64> numbers;
        platform::Utf8Texts statuses;
        connection.forEachRow("select invoiceNumber, status from tblInvoices where invoiceNumber > 1000 and "
                              "invoiceNumber between ? and ? order by invoiceNumber limit ?",
                              {first.major, last.major, most}, [&](const db::RowReader& row) {
                                  numbers.push_back(row.key(0).value_or(0));
                                  window.keys.push_back({numbers.back(), 0});
                                  row.appendText(1, statuses);
                              });
        window.columns.push_back(platform::ListColumn::ofKeys(std::move(numbers)));
        window.columns.push_back(platform::ListColumn::ofUtf8Texts(std::move(statuses)));
        return window;
    }

private:
    int faultAt_;
    std::function<void()> fault_;
    mutable std::atomic<int> readings_{0};
};

std::shared_ptr<const FaultySource> faulty;

constexpr reports::PrintText kFaultyHeadings[] = {{"Invoice", 25}, {"Status", 90}};
constexpr int kFaultySeparators[] = {80};
constexpr reports::RowStep kFaultySteps[] = {reports::cellAt(0, 25), reports::cellAt(1, 90)};
constexpr reports::PrintLayout kFaultyPrint{{"Invoices", 200}, kFaultyHeadings, kFaultySeparators, kFaultySteps};
constexpr auto kFaultyControls = reports::totalledReportControls("Invoice\tStatus");
const reports::ReportDescriptor kFaultyInvoices{
    "reportFaultyInvoices", "Invoices", kFaultyControls, "LL", kFaultyPrint, nullptr,
    [](reports::ReportWindow& window) { window.showRowsOf({faulty}); }};

using FaultWhileReading = ReadingFails;

// Holds a reading at its fault until the test has acted; open at the latest as the test ends, so
// that a failed check leaves no reading waiting.
class Gate {
public:
    ~Gate() { open(); }
    void open() {
        if (!isOpen_.exchange(true)) promise_.set_value();
    }
    std::shared_future<void> opened() const { return opened_; }

private:
    std::promise<void> promise_;
    std::shared_future<void> opened_ = promise_.get_future().share();
    std::atomic<bool> isOpen_{false};
};

// The rows the report's list holds as each message shows; the messages and print dialogs recorded
// as ever.
class RowsAsTold {
public:
    RowsAsTold() : recording_(platform::installMessages(std::make_unique<Watching>(*this))) {}
    ~RowsAsTold() { platform::installMessages(std::move(recording_)); }
    RowsAsTold(const RowsAsTold&) = delete;
    RowsAsTold& operator=(const RowsAsTold&) = delete;

    QPointer<reports::ReportWindow> window;
    QList<int> rows;

private:
    class Watching : public platform::RecordingMessages {
    public:
        explicit Watching(RowsAsTold& told) : told_(told) {}
        void msgBox(const QString& text) override {
            told_.rows << (told_.window ? told_.window->reportList()->model()->rowCount() : -1);
            testing_support::recorder().msgBox(text);
        }
        bool printDialog(platform::PrintSettings& settings, QWidget* parent, int pageCount,
                         const platform::PrintDialogShow& show) override {
            return testing_support::recorder().printDialog(settings, parent, pageCount, show);
        }

    private:
        RowsAsTold& told_;
    };
    std::unique_ptr<platform::Messages> recording_;
};

// A reading that fails after the first rows showed: the window holds none of them as it tells the
// user, and closes; Print pressed meanwhile prints nothing, and the message says so.
TEST_P(FaultWhileReading, IsToldAndTheRowsShownFirstAreNeitherKeptNorPrinted) {
    const struct {
        const char* name;
        int faultAt;
        bool printPressed;
    } cases[] = {
        {"at the first rows", 1, false},
        {"as the rest is read", 2, false},
        {"as the rest is read, Print pressed", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown().clear();
        Gate gate;
        faulty = std::make_shared<FaultySource>(c.faultAt, [opened = gate.opened()] {
            opened.wait();
            throw std::runtime_error("database is locked");
        });
        const QString pdf = testing_support::dataHome() + "/invoices.pdf";
        testing_support::recorder().printAnswers << pdf;
        RowsAsTold told;
        if (c.faultAt == 1) gate.open();
        reports::ReportWindow* window = reports::ReportWindow::instance(kFaultyInvoices);
        told.window = window;
        platform::showInFront(window);
        if (c.faultAt > 1) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !window->readingFirstRows(); }, testing_support::kEventWaitMs));
            EXPECT_EQ(window->reportList()->model()->rowCount(), 65);
        }
        if (c.printPressed) click(window, "checkPrint");
        gate.open();
        EXPECT_TRUE(closedOnceTold("reportFaultyInvoices", c.printPressed ? kToldNotPrinted : kToldNotRead));
        EXPECT_EQ(shown().size(), 1) << shown().join(" | ").toStdString();
        EXPECT_EQ(told.rows, QList<int>{0});
        EXPECT_EQ(testing_support::recorder().printDialogs, 0);
        EXPECT_FALSE(QFile::exists(pdf));
        testing_support::recorder().printAnswers.clear();
    }
    faulty.reset();
}

// The file renamed away as the rest is read, and put back: Print pressed meanwhile prints every row
// under their total, or nothing, and the user is told why once.
TEST_P(FaultWhileReading, TheFileRenamedAwayAsTheRestIsReadPrintsEveryRowOrNothing) {
    auto away = std::make_shared<std::unique_ptr<FileAway>>();
    faulty = std::make_shared<FaultySource>(2, [away] { *away = std::make_unique<FileAway>(); });
    const QString pdf = testing_support::dataHome() + "/invoices.pdf";
    testing_support::recorder().printAnswers << pdf;
    reports::ReportWindow* window = reports::ReportWindow::instance(kFaultyInvoices);
    platform::showInFront(window);
    click(window, "checkPrint");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !shown().isEmpty() || testing_support::recorder().printDialogs > 0; }, testing_support::kEventWaitMs));
    away->reset();
    if (shown().isEmpty()) {
        EXPECT_EQ(window->reportList()->listCount(), kBooksInvoices);
        int printedInvoices = 0;
        for (const testing_support::PdfWord& word : testing_support::pdfWords(pdf))
            printedInvoices += word.text.toInt() > 1000 && word.text.toInt() <= 1000 + kBooksInvoices;
        EXPECT_EQ(printedInvoices, kBooksInvoices);
    } else {
        // Every row was read at its moment; the file away at Print stops the printout, said once.
        EXPECT_EQ(shown().size(), 1) << shown().join(" | ").toStdString();
        EXPECT_EQ(testing_support::recorder().printDialogs, 0);
        EXPECT_FALSE(QFile::exists(pdf));
    }
    faulty.reset();
}

class BooksLockedForReaders : public ReportsFixture {
protected:
    void SetUp() override {
        ReportsFixture::SetUp();
        writeRegisterBooks();
        execute("pragma journal_mode = wal");
        shown().clear();
    }
};

// Another program holding the locks every reading of the log needs keeps the report waiting, never
// the window: an event posted to it runs while the report waits, and once the other program ends,
// the report is read, or the user told it could not be.
TEST_F(BooksLockedForReaders, TheWindowAnswersWhileTheReportWaits) {
    // The program's own connections open, as while it runs: the index file stays.
    ASSERT_TRUE(db::commitCount());
    ASSERT_TRUE(app::connectOrReport());
    auto other = std::make_unique<testing_support::ChildProcess>(QStringLiteral(HELD_READER_LOCKS_CHILD),
                                                                 QStringList{db::databaseFilePath() + "-shm"});
    ASSERT_TRUE(other->waitForOutput("held", testing_support::kEventWaitMs));
    reports::showReportRegister();
    QPointer<reports::ReportWindow> window;
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (shown->objectName() == "reportRegister" && shown->isVisible())
            window = qobject_cast<reports::ReportWindow*>(shown);
    ASSERT_TRUE(window);
    bool waitingAsItAnswered = false;
    bool answered = false;
    QMetaObject::invokeMethod(
        window.data(),
        [&] {
            waitingAsItAnswered = window->readingFirstRows();
            answered = true;
        },
        Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, testing_support::kEventWaitMs));
    EXPECT_TRUE(waitingAsItAnswered);
    other.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window || !window->readingFirstRows(); }, testing_support::kEventWaitMs));
    if (shown().isEmpty())
        EXPECT_EQ(window->reportList()->listCount(), kBooksInvoices);
    else
        EXPECT_TRUE(closedOnceTold("reportRegister", kToldNotRead));
}

INSTANTIATE_TEST_SUITE_P(Journals, FaultWhileReading,
                         ::testing::Values(Journal{"RollbackJournal", false}, Journal{"WriteAheadLog", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reports_tests
