// The connection the program keeps to the books tells whether anything was committed between two
// moments: every commit changes its count; reading, a write of nothing, a rollback or a refused
// write leave it. Books it cannot open tell nothing. Every connection uses the write-ahead log,
// and once the program has let go of the books, the file is alone in its folder; where another
// copy still has them open, the file alone holds every save, or that copy folds them in.
#include "DatabaseFixture.h"
#include "TestEnvironment.h"
#include "Waits.h"
#include "db/OpenBooks.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <functional>

namespace {

class OpenBooks : public SchemaDatabase {
protected:
    void TearDown() override { db::letGoOfTheBooks(); }
};

struct Step {
    const char* what;
    std::function<bool(db::Connection&)> run;
    bool commits;
};

const Step kSteps[] = {
    {"an insert", [](db::Connection& c) { return c.execute("insert into tblCustomers(customerID) values (1)"); }, true},
    {"an update of nothing", [](db::Connection& c) { return c.execute("update tblCustomers set active = 'No' where 0"); },
     false},
    {"a select", [](db::Connection& c) { return c.select("select * from tblCustomers").rowCount() >= 0; }, false},
    {"two inserts in one transaction",
     [](db::Connection& c) {
         return c.execute("begin") && c.execute("insert into tblCustomers(customerID) values (2)") &&
                c.execute("insert into tblCustomers(customerID) values (3)") && c.execute("commit");
     },
     true},
    {"a transaction rolled back",
     [](db::Connection& c) {
         return c.execute("begin") && c.execute("insert into tblCustomers(customerID) values (4)") &&
                c.execute("rollback");
     },
     false},
    {"an insert refused", [](db::Connection& c) { return !c.execute("insert into tblCustomers(customerID) values (1)"); },
     false},
    {"a delete", [](db::Connection& c) { return c.execute("delete from tblCustomers where customerID = 3"); }, true},
};

TEST_F(OpenBooks, EveryCommitChangesTheCountAndNothingElseDoes) {
    auto writer = open();
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        const std::optional<db::CommitCount> before = db::commitCount();
        ASSERT_TRUE(before);
        ASSERT_TRUE(step.run(*writer));
        const std::optional<db::CommitCount> after = db::commitCount();
        ASSERT_TRUE(after);
        EXPECT_EQ(*after != *before, step.commits);
    }
}

// Let go of and opened again (as a restore does), the count tells of a commit, whatever the engine
// counts anew.
TEST_F(OpenBooks, CountsOfTwoOpeningsDiffer) {
    const std::optional<db::CommitCount> before = db::commitCount();
    db::letGoOfTheBooks();
    EXPECT_NE(db::commitCount(), before);
}

TEST_F(OpenBooks, BooksItCannotOpenTellNothing) {
    db::letGoOfTheBooks();
    ASSERT_TRUE(QFile::rename(db::databaseFilePath(), db::databaseFilePath() + ".away"));
    EXPECT_FALSE(db::commitCount());
    QFile notBooks(db::databaseFilePath());
    ASSERT_TRUE(notBooks.open(QIODevice::WriteOnly));
    notBooks.write("SQLite format 3", 15);
    notBooks.close();
    EXPECT_FALSE(db::commitCount());
}

// Every connection, for writing or for reading, uses the log; the log and its index stay while the
// program keeps its connection, and go with its last connection.
TEST_F(OpenBooks, TheLogIsUsedAndGoneAtRest) {
    const QDir folder(db::dataFolderPath());
    for (const bool reading : {false, true}) {
        db::Connection connection;
        ASSERT_TRUE(reading ? connection.connectForReading(db::databaseFilePath()) : connection.connect());
        EXPECT_EQ(connection.select("pragma journal_mode").idxField(1).stringValue(), "wal");
        EXPECT_EQ(connection.scalarInteger("pragma synchronous"), 2);  // FULL
    }
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList{"CobaltquillDatabase.rsd"});
    ASSERT_TRUE(db::commitCount());
    open()->execute("insert into tblCustomers(customerID) values (1)");
    EXPECT_EQ(folder.entryList(QDir::Files).size(), 3);
    db::letGoOfTheBooks();
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList{"CobaltquillDatabase.rsd"});
    EXPECT_EQ(count("select * from tblCustomers"), 1);
}

// Another copy of the program, the sqlite3 shell here, with the books open: `commands` run in it
// once it has read them.
class AnotherCopy {
public:
    explicit AnotherCopy(const QByteArray& commands) {
        shell_.start("sqlite3", {db::databaseFilePath()});
        EXPECT_TRUE(shell_.waitForStarted(testing_support::kEventWaitMs));
        shell_.write(commands + "select 'holding';\n");
        QByteArray said;
        while (!said.contains("holding") && shell_.waitForReadyRead(testing_support::kEventWaitMs))
            said += shell_.readAllStandardOutput();
        EXPECT_TRUE(said.contains("holding"));
    }
    void end(const QByteArray& commands = {}) {
        shell_.write(commands + ".quit\n");
        EXPECT_TRUE(shell_.waitForFinished(testing_support::kEventWaitMs));
    }

private:
    QProcess shell_;
};

// The customers in a copy of the database file alone, as a user would copy it after a quit.
long long customersInACopyOfTheFile() {
    const QString copy = testing_support::dataHome() + "/copied.rsd";
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(db::databaseFilePath(), copy));
    db::Connection connection;
    EXPECT_TRUE(connection.connect(copy)) << connection.errorMessage().toStdString();
    return connection.scalarInteger("select count(*) from tblCustomers");
}

// The quit's checkpoint folds the log into the file though another copy has the books open: the
// file alone holds every save, and the log is left empty for that copy.
TEST_F(OpenBooks, AQuitWhileAnotherCopyHasTheBooksOpenLeavesEverySaveInTheFile) {
    AnotherCopy other("select count(*) from tblCustomers;\n");
    ASSERT_TRUE(db::commitCount());
    open()->execute("insert into tblCustomers(customerID) values (1)");
    db::letGoOfTheBooks();
    EXPECT_EQ(QFile(db::databaseFilePath() + "-wal").size(), 0);
    EXPECT_EQ(customersInACopyOfTheFile(), 1);
    other.end();
    EXPECT_EQ(QDir(db::dataFolderPath()).entryList(QDir::Files), QStringList{"CobaltquillDatabase.rsd"});
}

// Another copy in the middle of a reading keeps the moment it reads: the quit does not wait for it,
// the save stays in the log, and that copy folds it into the file as it lets go.
TEST_F(OpenBooks, AQuitWhileAnotherCopyReadsLeavesTheSaveInTheLogForThatCopy) {
    AnotherCopy other("begin; select count(*) from tblCustomers;\n");
    ASSERT_TRUE(db::commitCount());
    open()->execute("insert into tblCustomers(customerID) values (1)");
    db::letGoOfTheBooks();
    EXPECT_GT(QFile(db::databaseFilePath() + "-wal").size(), 0);
    other.end("commit;\n");
    EXPECT_EQ(QDir(db::dataFolderPath()).entryList(QDir::Files), QStringList{"CobaltquillDatabase.rsd"});
    EXPECT_EQ(count("select * from tblCustomers"), 1);
}

// A reading can write nothing.
TEST_F(OpenBooks, AReadingWritesNothing) {
    db::Connection reading;
    ASSERT_TRUE(reading.connectForReading(db::databaseFilePath()));
    EXPECT_FALSE(reading.execute("insert into tblCustomers(customerID) values (1)"));
    EXPECT_EQ(count("select * from tblCustomers"), 0);
}

}  // namespace
