// The connection the program keeps to the books tells whether anything was committed between two
// moments: every commit changes its count; reading, a write of nothing, a rollback or a refused
// write leave it. Books it cannot open tell nothing. Every connection uses the write-ahead log,
// and once the program has let go of the books, the file is alone in its folder.
#include "DatabaseFixture.h"
#include "db/OpenBooks.h"
#include <QDir>
#include <QFile>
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

// A reading can write nothing.
TEST_F(OpenBooks, AReadingWritesNothing) {
    db::Connection reading;
    ASSERT_TRUE(reading.connectForReading(db::databaseFilePath()));
    EXPECT_FALSE(reading.execute("insert into tblCustomers(customerID) values (1)"));
    EXPECT_EQ(count("select * from tblCustomers"), 0);
}

}  // namespace
