// What a backup, a restore or a logo change cut short by a crash left in the data folder: the
// next start-up clears it, puts back an earlier file whose name is gone, and leaves the user's
// own files alone.
#include "Company.h"
#include "FakeMainWindow.h"
#include "TestFiles.h"
#include "app/Startup.h"
#include "db/Database.h"
#include "db/OpenBooks.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(CutShortCopies, StartUpClearsThemAndPutsBackAnEarlierFileWhoseNameIsGone) {
    testing_support::createCompany();
    const QDir data(db::dataFolderPath());
    const QByteArray database = testing_support::fileBytes(db::databaseFilePath());
    const std::pair<const char*, QByteArray> files[] = {
        {"logo.tif.previous-3k9", "earlier logo"},  // no logo.tif: it goes back
        {"CobaltquillDatabase.rsd.previous-a1", "an earlier database"},
        {"CobaltquillDatabase.rsd.partial-zz0", "half a copy"},
        {"logo.tif.partial-q7", "half a logo"},
        {".cobaltquill-swap.partial-5m", "forw"},
        {"notes.txt", "the user's"},
        {"logo.tif.partial-Mine", "the user's too"},
    };
    for (const auto& [name, content] : files) writeFile(data.filePath(name), content);

    app_testing::LinkedApplication application;
    app::startUp();

    EXPECT_EQ(data.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"CobaltquillDatabase.rsd", "logo.tif", "logo.tif.partial-Mine", "notes.txt"}));
    QFile logo(db::logoFilePath());
    ASSERT_TRUE(logo.open(QIODevice::ReadOnly));
    EXPECT_EQ(logo.readAll(), "earlier logo");
    QFile kept(db::databaseFilePath());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), database);
}

// A restore killed as its switch out of the log began the journal: the books, still in the log's
// mode, keep every row, and the journal goes.
TEST(CutShortCopies, StartUpRemovesTheEmptyJournalASwitchOutOfTheLogLeft) {
    testing_support::createCompany();
    const QVariant customers = testing_support::records("select COUNT(*) from tblCustomers").idxField(1).raw();
    ASSERT_EQ(testing_support::records("pragma journal_mode").idxField(1).raw(), "wal");
    db::letGoOfTheBooks();
    writeFile(db::databaseFilePath() + "-journal", {});

    app_testing::LinkedApplication application;
    app::startUp();
    db::letGoOfTheBooks();

    EXPECT_EQ(QDir(db::dataFolderPath()).entryList(QDir::Files | QDir::Hidden), QStringList{"CobaltquillDatabase.rsd"});
    EXPECT_EQ(testing_support::records("select COUNT(*) from tblCustomers").idxField(1).raw(), customers);
}

}  // namespace
