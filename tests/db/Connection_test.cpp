/*
 * Exercises db::Connection against real files: where the data lies, which files connect refuses,
 * what it does to their permissions, and how failures are reported. The plain tests make the data
 * folder themselves, and those on SchemaDatabase get an open connection from the fixture. Refusals
 * are checked from two sides, by the connection's own state and by the bytes, mode or folder
 * listing left on disk. Reported errors are compared with the traced log events as well.
 */
#include "DatabaseFixture.h"
#include "EventTrace.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "Waits.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns the permission bits alone, or -1 when stat fails, which equals no mode a test expects.
// stat follows symbolic links, so the path of a link would give its target's mode.
int modeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

}  // namespace

TEST(DataPaths, LieInTheConfigFolder) {
    const QString folder = QDir(testing_support::configHome()).filePath("Cobaltquill Data");
    EXPECT_EQ(db::dataFolderPath(), folder);
    EXPECT_EQ(db::databaseFilePath(), folder + "/CobaltquillDatabase.rsd");
    EXPECT_EQ(db::logoFilePath(), folder + "/logo.tif");
}

TEST(DataPaths, FolderOrFileOfThatNameMarksAnInstalledSystem) {
    EXPECT_FALSE(db::dataFolderExists());
    // A plain file stands where the folder belongs, and it already counts as existing. It has to
    // be removed before makeDataFolder, because a directory cannot be made under a name that is
    // taken.
    QFile plain(db::dataFolderPath());
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_TRUE(db::dataFolderExists());
    ASSERT_TRUE(QFile::remove(db::dataFolderPath()));
    ASSERT_TRUE(makeDataFolder());
    EXPECT_TRUE(db::dataFolderExists());
}

TEST(Connect, MissingFileFailsAndCreatesNothing) {
    ASSERT_TRUE(makeDataFolder());
    db::Connection connection;
    EXPECT_FALSE(connection.connect());
    EXPECT_FALSE(connection.isOpen());
    EXPECT_TRUE(connection.error());
    EXPECT_FALSE(QFileInfo::exists(db::databaseFilePath()));
    // The listing also catches side files, such as a journal, that a failed open might leave.
    EXPECT_TRUE(QDir(db::dataFolderPath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(Connect, TextFileFailsAndIsLeftByteIdentical) {
    ASSERT_TRUE(makeDataFolder());
    // The sentence is 58 bytes, so 42 x's fill it to 100, the length of an SQLite header. The file
    // is thus refused for what it holds and not for being too short.
    const QByteArray text = QByteArray("Not a database, just a note of exactly one hundred bytes. ")
                                .leftJustified(100, 'x');
    ASSERT_EQ(text.size(), 100);
    QFile file(db::databaseFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    db::Connection connection;
    EXPECT_FALSE(connection.connect());
    EXPECT_FALSE(connection.isOpen());
    EXPECT_EQ(testing_support::fileBytes(db::databaseFilePath()), text);
    EXPECT_EQ(QDir(db::dataFolderPath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"CobaltquillDatabase.rsd"});
}

TEST(Connect, ReadOnlyFileFails) {
    // Root may write whatever the mode bits say, so the refusal could not be brought about.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    ASSERT_TRUE(makeDataFolder());
    {
        db::Connection creator;
        ASSERT_TRUE(creator.createDatabaseFile());
        ASSERT_TRUE(creator.execute("create table t(k integer PRIMARY KEY)"));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(db::databaseFilePath()).constData(), 0444), 0);
    db::Connection connection;
    EXPECT_FALSE(connection.connect());
    EXPECT_EQ(connection.errorMessage(), "the database file is read-only");
    // Even a refused file loses the others' rights: 0444 becomes 0400.
    EXPECT_EQ(modeOf(db::databaseFilePath()), 0400);
}

TEST(Connect, CreatedFileIsOwnerOnlyAndConnectable) {
    ASSERT_TRUE(makeDataFolder());
    db::Connection creator;
    ASSERT_TRUE(creator.createDatabaseFile());
    EXPECT_TRUE(creator.isOpen());
    EXPECT_TRUE(creator.execute("create table t(k integer PRIMARY KEY)"));
    EXPECT_EQ(modeOf(db::databaseFilePath()), 0600);

    // Both connections stay open to the end of the test, since SQLite normally deletes the log and
    // its index when the last one closes.
    db::Connection other;
    EXPECT_TRUE(other.connect());
    EXPECT_EQ(other.scalarInteger("pragma synchronous"), 2);  // FULL
    EXPECT_EQ(other.select("pragma journal_mode").idxField(1).stringValue(), "wal");
    // The log and its index take the file's mode.
    EXPECT_EQ(modeOf(db::databaseFilePath() + "-wal"), 0600);
    EXPECT_EQ(modeOf(db::databaseFilePath() + "-shm"), 0600);
}

// A database file with one table, made elsewhere, then given `mode`.
QString databaseBeside(const QString& folder, int mode) {
    // The name is fixed, so a caller that wants a second database in the same folder must remove
    // the first.
    const QString path = QDir(folder).filePath("elsewhere.rsd");
    db::Connection creator;
    EXPECT_TRUE(creator.createDatabaseFile(path));
    EXPECT_TRUE(creator.execute("create table t(k integer PRIMARY KEY)"));
    // The mode is set last because createDatabaseFile makes the file 0600.
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    return path;
}

TEST(Connect, ASymbolicLinkIsNeverFollowed) {
    ASSERT_TRUE(makeDataFolder());
    // With 0644 on the target, a connect that followed the link and took away the others' rights
    // would show as 0600 below.
    const QString target = databaseBeside(testing_support::dataHome(), 0644);
    const QByteArray before = testing_support::fileBytes(target);
    ASSERT_TRUE(QFile::link(target, db::databaseFilePath()));

    db::Connection connection;
    EXPECT_FALSE(connection.connect());
    EXPECT_FALSE(connection.isOpen());
    EXPECT_EQ(connection.errorMessage(), "the database file is a symbolic link");
    EXPECT_EQ(testing_support::fileBytes(target), before);
    EXPECT_EQ(modeOf(target), 0644);
    EXPECT_FALSE(connection.createDatabaseFile());  // nor made through one
    EXPECT_EQ(testing_support::fileBytes(target), before);
}

// The others' rights go; the owner's stay as the owner set them.
TEST(Connect, MakesAnExistingFileOwnerOnly) {
    // The expected mode is the given one with the group's and others' bits cleared: 0604 gives
    // 0600, while 0700 keeps its execute bit. A failure prints the mode in decimal, so 0644
    // appears as 420.
    for (const auto& [mode, owned] : {std::pair{0644, 0600}, {0666, 0600}, {0604, 0600}, {0700, 0700}, {0660, 0600}}) {
        const QString path = databaseBeside(testing_support::dataHome(), mode);
        db::Connection connection;
        EXPECT_TRUE(connection.connect(path)) << mode;
        EXPECT_EQ(modeOf(path), owned) << mode;
        connection.close();
        ASSERT_TRUE(QFile::remove(path));
    }
}

// POSIX locks belong to the process, and closing any descriptor of a file drops all the locks the
// process holds on it. A second connection that opened and closed the file on its way would
// therefore unlock the writer's transaction.
TEST_F(SchemaDatabase, OpeningAConnectionLeavesTheLocksOfAnotherInPlace) {
    auto writer = open();
    ASSERT_TRUE(writer->begin());
    auto nested = open();  // an operation inside the writer's

    // Another program still finds the database locked for writing.
    QProcess other;
    // The check needs a separate process, as a process's own POSIX locks never conflict with each
    // other. It runs the sqlite3 command, which must be on the path.
    other.start("sqlite3", {db::databaseFilePath(), "create table t(k integer);"});
    ASSERT_TRUE(other.waitForFinished(testing_support::kEventWaitMs));
    EXPECT_NE(other.exitCode(), 0);
    EXPECT_THAT(other.readAllStandardError().toStdString(), testing::HasSubstr("locked"));
    writer->rollback();
}

TEST(Connect, AFailureIsLoggedWithItsReason) {
    ASSERT_TRUE(makeDataFolder());
    // The trace starts before connect so that it catches the event, and the whole list is
    // compared, so a failure logged twice would not pass.
    testing_support::EventTrace trace;
    db::Connection connection;
    EXPECT_FALSE(connection.connect());
    EXPECT_EQ(trace.events, QStringList{"cobaltquill.database: " + connection.errorMessage()});
}

TEST_F(SchemaDatabase, ErrorStateKeepsTheDatabasesOwnTextAndLogsIt) {
    auto connection = open();
    EXPECT_FALSE(connection->error());
    testing_support::EventTrace trace;
    EXPECT_FALSE(connection->execute("create table tblCustomers(customerID integer PRIMARY KEY)"));
    EXPECT_TRUE(connection->error());
    EXPECT_EQ(connection->errorMessage(), "table tblCustomers already exists");
    // A failed select throws where a failed execute returns false, yet both are logged in the same
    // form.
    EXPECT_THROW(connection->select("select * from tblNoSuchTable"), std::runtime_error);
    EXPECT_EQ(trace.events, QStringList({"cobaltquill.database: table tblCustomers already exists",
                                         "cobaltquill.database: no such table: tblNoSuchTable"}));
}

TEST_F(SchemaDatabase, SelectThatCannotRunThrows) {
    auto connection = open();
    EXPECT_THROW(connection->select("select * from tblNoSuchTable"), std::runtime_error);
    EXPECT_TRUE(connection->errorMessage().contains("no such table"));
    // A select takes one statement: text with a second one after it is refused, as is a
    // placeholder given no value.
    EXPECT_THROW(connection->select("select * from tblCustomers; delete from tblCustomers"), std::runtime_error);
    EXPECT_THROW(connection->select("select * from tblCustomers where customerID = ?"), std::runtime_error);
}
