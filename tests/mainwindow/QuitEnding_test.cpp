// The program ended by a logout, a shutdown or Ctrl+C in a terminal (SIGTERM, SIGHUP, SIGINT) ends
// as Quit does: the log is folded into the database file, which alone holds the last save, and the
// folder is left as it was. Quit while a report is read lets go of the books once the reading
// threads are done with them, so that no log is left behind.
#include "ChildProcess.h"
#include "Company.h"
#include "TestEnvironment.h"
#include "bench/BusyDecade.h"
#include "db/Database.h"
#include <QDir>
#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using testing_support::ChildProcess;

QStringList dataFolderEntries() {
    return QDir(db::dataFolderPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The customers named `company` in a copy of the database file alone, as a user would copy it.
long long customersInACopyOfTheFile(const QString& company) {
    const QString copy = testing_support::dataHome() + "/copied.rsd";
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(db::databaseFilePath(), copy));
    db::Connection connection;
    EXPECT_TRUE(connection.connect(copy)) << connection.errorMessage().toStdString();
    return connection.scalarInteger("select count(*) from tblCustomers where companyName = ?", {company});
}

struct EndingSignal {
    const char* name;
    int number;
};

void PrintTo(const EndingSignal& ending, std::ostream* out) { *out << ending.name; }

class SignalledEnd : public ::testing::TestWithParam<EndingSignal> {};

TEST_P(SignalledEnd, LeavesTheLastSaveInTheDatabaseFileAlone) {
    testing_support::createCompany();
    const QStringList atRest = dataFolderEntries();
    ChildProcess program(QUIT_CHILD, {"save", "Signalled Ltd"});
    ASSERT_TRUE(program.waitForOutput("ready\n", testing_support::kEventWaitMs)) << program.end().errors.toStdString();
    program.sendSignal(GetParam().number);
    ASSERT_TRUE(program.waitForEnd(testing_support::kEventWaitMs));
    EXPECT_TRUE(program.end().succeeded()) << "signal " << program.end().signal << ": "
                                           << program.end().errors.toStdString();
    EXPECT_EQ(dataFolderEntries(), atRest);
    EXPECT_EQ(customersInACopyOfTheFile("Signalled Ltd"), 1);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalledEnd,
                         ::testing::Values(EndingSignal{"Logout", SIGHUP}, EndingSignal{"Shutdown", SIGTERM},
                                           EndingSignal{"CtrlC", SIGINT}),
                         [](const ::testing::TestParamInfo<EndingSignal>& info) { return info.param.name; });

// A few invoices, the last numbered far from the others: the Register is read in parts, each on a
// reading thread of its own, which begin once the first rows are read.
constexpr bench::BusyDecadeSize kFewInvoices{.customers = 20, .items = 10, .services = 5, .invoices = 100,
                                             .invoiceLines = 200, .partPaidOpen = 5, .estimates = 0,
                                             .estimateLines = 0, .projects = 0, .jobs = 0};

void writeInvoicesReadInParts() {
    bench::writeBusyDecade(1, kFewInvoices);
    const QVariant last = testing_support::scalar("select max(invoiceNumber) from tblInvoices");
    for (const char* table : {"tblInvoices", "tblInvoiceItems", "tblPayments"})
        testing_support::execute(QStringLiteral("update %1 set invoiceNumber = invoiceNumber + 100000 where "
                                                "invoiceNumber = ?")
                                     .arg(QLatin1String(table)),
                                 {last});
}

// The threads may open the books again as they read; one quit in a hundred and more found them
// open once the program had let go of them, and with the parts read here one in the first eight.
// Four programs quit at once, each on a copy of its own: forty quits, which the sanitizer builds
// run too.
constexpr int kCopies = 4;
constexpr int kQuitsEach = 10;

TEST(QuitWhileAReportIsRead, LeavesTheFolderAsItWasEveryTime) {
    writeInvoicesReadInParts();
    const QStringList atRest = dataFolderEntries();
    QStringList homes;
    for (int copy = 0; copy < kCopies; ++copy) {
        homes << testing_support::dataHome() + "/copy" + QString::number(copy);
        ASSERT_TRUE(QDir().mkpath(homes.back() + "/Cobaltquill Data"));
        for (const QString& name : atRest)
            ASSERT_TRUE(QFile::copy(db::dataFolderPath() + '/' + name, homes.back() + "/Cobaltquill Data/" + name));
    }
    const QByteArray left = "left: " + atRest.join('/').toUtf8() + '\n';
    for (int round = 1; round <= kQuitsEach; ++round) {
        std::vector<std::unique_ptr<ChildProcess>> programs;
        for (const QString& home : homes)
            programs.push_back(std::make_unique<ChildProcess>(
                QUIT_CHILD, QStringList{"report"}, testing_support::ChildSetup().variable("XDG_CONFIG_HOME", home)));
        for (int copy = 0; copy < kCopies; ++copy) {
            ChildProcess& program = *programs[std::size_t(copy)];
            ASSERT_TRUE(program.waitForEnd(testing_support::kEventWaitMs));
            const testing_support::ChildEnd& end = program.end();
            ASSERT_TRUE(end.succeeded()) << "round " << round << ": " << end.errors.toStdString();
            ASSERT_TRUE(end.output.endsWith(left)) << "round " << round << ": " << end.output.toStdString();
            ASSERT_EQ(QDir(homes[copy] + "/Cobaltquill Data").entryList(QDir::AllEntries | QDir::Hidden |
                                                                          QDir::NoDotAndDotDot),
                      atRest)
                << "round " << round;
        }
    }
}

}  // namespace
