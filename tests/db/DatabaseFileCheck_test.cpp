// The look at a backup before it is restored: what passes, what does not, and that the look
// changes nothing; and the settings every connection runs with.
#include "DatabaseFixture.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "db/DatabaseFileCheck.h"
#include <QFile>

namespace {

// The makers below and the test share this one path in the test data home, the same folder the
// test lists before and after the look.
QString backupPath() { return QDir(testing_support::dataHome()).filePath("backup.rsd"); }

// WriteOnly truncates, so the content replaces the whole file. The file is closed as the function
// returns, so later reads see every byte.
void writeAll(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void database(const QStringList& statements) {
    db::Connection creator;
    ASSERT_TRUE(creator.createDatabaseFile(backupPath()));
    for (const QString& sql : statements) ASSERT_TRUE(creator.execute(sql)) << creator.errorMessage().toStdString();
}

// The second name is in capitals while the test asks for tblInvoices, so the sound case also shows
// that table names match without regard to case.
void bothTables() {
    database({"create table tblCompanyData (companyID integer primary key, companyName text)",
              "create table TBLINVOICES (invoiceNumber integer primary key)"});
}

// A table whose pages are overwritten in the middle of the file.
void damagedPages() {
    bothTables();
    db::Connection filler;
    ASSERT_TRUE(filler.connect(backupPath()));
    // 200 rows of 100 characters are 20,000 bytes of text alone, more than the 16,384 that the
    // size check below requires.
    for (int row = 0; row < 200; ++row)
        ASSERT_TRUE(filler.execute("insert into tblCompanyData (companyName) values (?)", {QString(100, 'x')}));
    // Closed before the bytes are read: rows still in the write-ahead log would be missing from
    // the file itself.
    filler.close();
    QByteArray content = testing_support::fileBytes(backupPath());
    ASSERT_GT(content.size(), 4 * 4096);
    // Overwrites bytes 8192 to 12287 and keeps the size. The SQLite header at the start stays
    // intact, so the damage cannot be told from the header alone.
    content.replace(2 * 4096, 4096, QByteArray(4096, '\x5a'));
    writeAll(backupPath(), content);
}

struct FileCase {
    const char* name;
    void (*make)();
    bool sound;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class DatabaseFileCheck : public ::testing::TestWithParam<FileCase> {};

TEST_P(DatabaseFileCheck, PassesOnlyASoundDatabaseWithTheTablesAndChangesNothing) {
    GetParam().make();
    const QByteArray before = testing_support::fileBytes(backupPath());
    const QStringList folderBefore = QDir(testing_support::dataHome()).entryList(QDir::Files);

    EXPECT_EQ(db::isSoundDatabaseFile(backupPath(), {"tblCompanyData", "tblInvoices"}), GetParam().sound);

    EXPECT_EQ(testing_support::fileBytes(backupPath()), before);
    // Comparing names catches a log or journal left beside the backup and, in the Missing case, a
    // file created merely by opening it.
    EXPECT_EQ(QDir(testing_support::dataHome()).entryList(QDir::Files), folderBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Backups, DatabaseFileCheck,
    ::testing::Values(FileCase{"Sound", bothTables, true},
                      FileCase{"TableMissing", [] { database({"create table tblCompanyData (companyID integer)"}); },
                               false},
                      FileCase{"Text", [] { writeAll(backupPath(), "plain text, not a database\n"); }, false},
                      FileCase{"Empty", [] { writeAll(backupPath(), ""); }, false},
                      FileCase{"Missing", [] {}, false}, FileCase{"DamagedPages", damagedPages, false}),
    [](const auto& info) { return std::string(info.param.name); });

class SafeSettings : public SchemaDatabase {};

TEST_F(SafeSettings, NoConnectionTrustsTheSchemaOrWritesItDirectly) {
    auto connection = open();
    EXPECT_EQ(connection->scalarInteger("pragma trusted_schema"), 0);
    // The result is not checked: what counts is that the update below is refused even after the
    // connection has asked for a writable schema.
    connection->execute("pragma writable_schema = on");
    EXPECT_FALSE(connection->execute("update sqlite_master set sql = 'create table x (y)' where name = 'tblCustomers'"));
    EXPECT_EQ(count("select * from sqlite_master where name = 'x'"), 0);
}

}  // namespace
