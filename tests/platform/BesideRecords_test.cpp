// The record of a file staged beside the file it becomes names it by its path, device, inode and
// birth time: the next start removes that very file, where a kill left it, and nothing else: not a
// file put under its name since (the user's own, or, for root, another user's), nor one a record
// edited since names through "..".
#include "AnotherUsersFile.h"
#include "CacheHome.h"
#include "TestFiles.h"
#include "platform/files/BesideRecords.h"
#include "platform/files/FileSteps.h"
#include "platform/files/PrivateFolder.h"
#include "platform/files/SettledFolder.h"
#include "platform/printjob/pdf/StagedPdf.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing_support::namesIn;

const QString kMarker = QStringLiteral(".printing-");

void writeUsersFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file staged beside `name` in `folder` and recorded, left as a kill leaves them: its name.
QString leftByAKill(const QString& folder, const QString& name) {
    const platform::files::PrivateFolder records(QStringLiteral("cobaltquill-printing"),
                                                 platform::files::PrivateFolder::Making::IfMissing);
    EXPECT_TRUE(records.isOpen());
    const platform::SettledFolder settled(folder);
    platform::files::BesideRecord record(records.descriptor());
    QString staged;
    const int fd = record.createRecorded(settled, name, kMarker, 0644, staged);
    EXPECT_GE(fd, 0);
    EXPECT_TRUE(platform::files::writeAll(fd, "staged", 6));
    ::close(fd);
    return staged;
}

void startAgain() {
    for (const platform::PrintoutNotice& notice : platform::sweepStagedPdfs()) {
        ADD_FAILURE() << notice.text.toStdString();
        notice.told();
    }
}

class BesideRecordsTest : public testing::Test {
protected:
    void SetUp() override {
        root_ = testing_support::freshFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir(root_).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(root_ + "/printouts"));
        cache_.emplace(root_ + "/cache");
    }
    QString printouts() const { return root_ + "/printouts"; }
    QString privateFolder() const { return root_ + "/cache/cobaltquill-printing"; }

private:
    QString root_;
    std::optional<testing_support::CacheHome> cache_;
};

TEST_F(BesideRecordsTest, TheNextStartRemovesTheVeryFileAKillLeftAndItsRecord) {
    leftByAKill(printouts(), "statement.pdf");
    ASSERT_EQ(namesIn(printouts()).size(), 1);
    startAgain();
    EXPECT_EQ(namesIn(printouts()), QStringList());
    EXPECT_EQ(namesIn(privateFolder()), QStringList());
}

// The file a kill left removed, and another put under its very name: the user's, or, as root
// passes any owner, another user's.
TEST_F(BesideRecordsTest, AFilePutUnderTheRecordedNameSinceIsLeftAlone) {
    for (const bool anotherUsers : {false, true}) {
        SCOPED_TRACE(anotherUsers ? "another user's" : "the user's own");
        if (anotherUsers && !testing_support::AnotherUsersFile::canBeMade())
            GTEST_SKIP() << testing_support::AnotherUsersFile::kWhyNot;
        const QString staged = leftByAKill(printouts(), "statement.pdf");
        const QString path = printouts() + '/' + staged;
        ASSERT_TRUE(QFile::remove(path));
        writeUsersFile(path, "the user's");
        std::optional<testing_support::AnotherUsersFile> given;
        if (anotherUsers) given.emplace(path);
        startAgain();
        given.reset();
        EXPECT_EQ(namesIn(printouts()), QStringList{staged});
        EXPECT_EQ(testing_support::fileBytes(path), "the user's");
        EXPECT_EQ(namesIn(privateFolder()), QStringList());
        ASSERT_TRUE(QFile::remove(path));
    }
}

// A record edited to name the very file through ".." is none of the program's: nothing is
// removed, and the record goes.
TEST_F(BesideRecordsTest, ARecordNamingItsFileThroughDotDotRemovesNothing) {
    const QString staged = leftByAKill(printouts(), "statement.pdf");
    QStringList records = namesIn(privateFolder());
    ASSERT_EQ(records.size(), 1);
    const QString recordPath = privateFolder() + '/' + records.first();
    QByteArray text = testing_support::fileBytes(recordPath);
    const QByteArray plain = QFile::encodeName(printouts() + '/' + staged);
    ASSERT_TRUE(text.contains(plain));
    ASSERT_TRUE(QDir().mkpath(printouts() + "/sub"));
    text.replace(plain, QFile::encodeName(printouts() + "/sub/../" + staged));
    ASSERT_TRUE(QFile::remove(recordPath));
    writeUsersFile(recordPath, text);
    ASSERT_EQ(::chmod(QFile::encodeName(recordPath).constData(), 0600), 0);
    startAgain();
    EXPECT_EQ(namesIn(printouts()), (QStringList{staged, "sub"}));
    EXPECT_EQ(namesIn(privateFolder()), QStringList());
}

}  // namespace
