// First-run creation in a process of its own. Killed part-way for real (it stops at a chosen
// point and gets SIGKILL), it leaves either no data folder, and the next first run works, or a
// whole one, and the next launch opens the main window.
#include "ChildProcess.h"
#include "FakeMainWindow.h"
#include "TestEnvironment.h"
#include "app/App.h"
#include "app/LicenseBox.h"
#include "db/Database.h"
#include "db/Schema.h"
#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <gmock/gmock.h>

namespace {

// Far longer than a first run takes, even under a sanitizer.
constexpr int kLongestRunMs = 60000;

const char* const kCreated = "message: You have successfully set up Cobaltquill...";

// Runs the first run to its end, or to `pauseAt` and kills it there; false when it never got there.
bool runFirstRun(const QByteArray& pauseAt, QByteArray* output = nullptr, QByteArray* errors = nullptr) {
    const auto setup = testing_support::ChildSetup().variable("COBALTQUILL_PAUSE_AT", QString::fromUtf8(pauseAt));
    testing_support::ChildProcess child(FIRST_RUN_CHILD, {}, setup);
    const bool paused = child.waitForOutput("paused\n", kLongestRunMs);
    if (paused) child.sendSignal(SIGKILL);
    child.waitForEnd(kLongestRunMs);
    if (output) *output = child.end().output;
    if (errors) *errors = child.end().errors;
    return pauseAt.isEmpty() ? child.end().succeeded() : paused;
}

// Every table and every default row, as the next launch needs them.
void expectWholeDataFolder() {
    db::Connection connection;
    ASSERT_TRUE(connection.connect()) << connection.errorMessage().toStdString();
    EXPECT_EQ(connection.scalarInteger("select count(*) from sqlite_master where type = 'table'"), 42);
    long long rows = 0;
    for (const db::TableDefinition& table : db::schemaTables())
        rows += connection.scalarInteger("select count(*) from " + table.name);
    EXPECT_EQ(rows, 93);
    EXPECT_EQ(connection.select("select companyName from tblCompanyData").field("companyName").stringValue(),
              "Analytical Engines");
}

QStringList configEntries() {
    return QDir(testing_support::configHome()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

struct KillPoint {
    const char* pauseAt;
    bool folderInPlace;  // whether the kill comes after the folder was put in place
};

void PrintTo(const KillPoint& point, std::ostream* out) { *out << point.pauseAt; }

class FirstRunKilled : public ::testing::TestWithParam<KillPoint> {};

TEST_P(FirstRunKilled, LeavesNoDataFolderOrAWholeOne) {
    ASSERT_TRUE(runFirstRun(GetParam().pauseAt)) << "never reached " << GetParam().pauseAt;

    ASSERT_EQ(QFileInfo::exists(db::dataFolderPath()), GetParam().folderInPlace);
    if (!GetParam().folderInPlace) {
        // The next launch is a first run again, and it clears what the killed one left.
        QByteArray output;
        ASSERT_TRUE(runFirstRun({}, &output));
        EXPECT_EQ(output.trimmed(), kCreated);
    }
    expectWholeDataFolder();
    EXPECT_EQ(configEntries(), QStringList{"Cobaltquill Data"});

    app_testing::LinkedApplication application;
    app::App::instance().Event_Open();
    EXPECT_THAT(application.link.calls, testing::ElementsAre("show"));
    EXPECT_EQ(app::licenseBox::ifOpen(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Points, FirstRunKilled,
                         ::testing::Values(KillPoint{"1", false},        // the new file's first query
                                           KillPoint{"3", false},        // the transaction begins
                                           KillPoint{"30", false},       // among the tables
                                           KillPoint{"250", false},      // among the default rows
                                           KillPoint{"commit", false},   // everything written
                                           KillPoint{"close", false},    // committed, not yet in place
                                           KillPoint{"message", true})); // in place

TEST(FirstRunLeftovers, OnlyThoseOfEndedProcessesAreCleared) {
    testing_support::ChildProcess ended("true");
    const qint64 endedPid = ended.id();
    ASSERT_TRUE(ended.waitForEnd(kLongestRunMs));
    const QDir config(testing_support::configHome());
    const QString cutShort = ".Cobaltquill Data.partial-" + QString::number(endedPid);
    const QString running = ".Cobaltquill Data.partial-1";  // a first run still going on elsewhere
    for (const QString& name : {cutShort, running}) ASSERT_TRUE(config.mkpath(name + "/inner"));

    ASSERT_TRUE(runFirstRun({}));
    EXPECT_EQ(configEntries(), QStringList({running, "Cobaltquill Data"}));
}

TEST(FirstRunLog, AFailureReachesStandardErrorBesideItsMessage) {
    // The config folder lies below a plain file, so no data folder can be made.
    QFile blocker(testing_support::configHome() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_CONFIG_HOME", (blocker.fileName() + "/config").toUtf8());

    QByteArray output, errors;
    EXPECT_FALSE(runFirstRun({}, &output, &errors));
    EXPECT_EQ(output.trimmed(), "message: There is an issue connecting to the database. Please contact Marovane for support.");
    EXPECT_THAT(errors.toStdString(), testing::HasSubstr("cobaltquill.firstrun: the data folder cannot be made: "));
}

}  // namespace
