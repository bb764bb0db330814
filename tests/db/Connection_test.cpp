#include "DatabaseFixture.h"
#include "TestEnvironment.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
    EXPECT_TRUE(QDir(db::dataFolderPath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(Connect, TextFileFailsAndIsLeftByteIdentical) {
    ASSERT_TRUE(makeDataFolder());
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
    EXPECT_EQ(readAll(db::databaseFilePath()), text);
    EXPECT_EQ(QDir(db::dataFolderPath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"CobaltquillDatabase.rsd"});
}

TEST(Connect, ReadOnlyFileFails) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    ASSERT_TRUE(makeDataFolder());
    {
        db::Connection creator;
        ASSERT_TRUE(creator.createDatabaseFile());
        ASSERT_TRUE(creator.execute("create table t(k integer PRIMARY KEY)"));
    }
    ASSERT_TRUE(QFile::setPermissions(db::databaseFilePath(), QFile::ReadOwner));
    db::Connection connection;
    EXPECT_FALSE(connection.connect());
}

TEST(Connect, CreatedFileIsOwnerOnlyAndConnectable) {
    ASSERT_TRUE(makeDataFolder());
    db::Connection creator;
    ASSERT_TRUE(creator.createDatabaseFile());
    EXPECT_TRUE(creator.isOpen());
    EXPECT_TRUE(creator.execute("create table t(k integer PRIMARY KEY)"));
    EXPECT_EQ(modeOf(db::databaseFilePath()), 0600);

    db::Connection other;
    EXPECT_TRUE(other.connect());
    EXPECT_EQ(other.scalarInteger("pragma synchronous"), 2);  // FULL
    EXPECT_EQ(other.select("pragma journal_mode").idxField(1).stringValue(), "delete");
}

TEST_F(SchemaDatabase, ErrorStateKeepsTheDatabasesOwnText) {
    auto connection = open();
    EXPECT_FALSE(connection->error());
    EXPECT_FALSE(connection->execute("create table tblCustomers(customerID integer PRIMARY KEY)"));
    EXPECT_TRUE(connection->error());
    EXPECT_EQ(connection->errorMessage(), "table tblCustomers already exists");
}

TEST_F(SchemaDatabase, SelectThatCannotRunThrows) {
    auto connection = open();
    EXPECT_THROW(connection->select("select * from tblNoSuchTable"), std::runtime_error);
    EXPECT_TRUE(connection->errorMessage().contains("no such table"));
    EXPECT_THROW(connection->select("select * from tblCustomers; delete from tblCustomers"), std::runtime_error);
    EXPECT_THROW(connection->select("select * from tblCustomers where customerID = ?"), std::runtime_error);
}
