// The record of a file staged beside the file it becomes names it by its path, device, inode and
// birth time, and the file carries a mark naming the record: the next start removes that very
// file, where a kill left it, and nothing else: not a file put under its name since (the user's
// own, or, for root, another user's), nor one a record edited since names through "..". Where
// neither tells (a file system that keeps no birth times, a disk that came back under another
// device number), the file is kept and the user told; so too where the record no longer leads to
// it.
#include "AnotherUsersFile.h"
#include "CacheHome.h"
#include "ChildProcess.h"
#include "TestFiles.h"
#include "platform/files/BesideRecords.h"
#include "platform/files/FileSteps.h"
#include "platform/files/PrivateFolder.h"
#include "platform/files/SettledFolder.h"
#include "platform/files/StagedMark.h"
#include "platform/printjob/pdf/StagedPdf.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using testing_support::namesIn;

const QString kMarker = QStringLiteral(".printing-");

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

// What the start told, each box closed.
QStringList startAgain() {
    QStringList told;
    for (const platform::PrintoutNotice& notice : platform::sweepStagedPdfs()) {
        told << notice.text;
        notice.told();
    }
    return told;
}

// The start in a process of its own, on a file system that keeps no birth times where asked: what
// it told, each box closed.
QStringList startAgainInAChild(bool noBirthTimes) {
    const testing_support::ChildSetup setup = testing_support::ChildSetup()
                                                  .errorsTo(testing_support::ChildSetup::Errors::Forwarded)
                                                  .variable("XDG_CACHE_HOME", qEnvironmentVariable("XDG_CACHE_HOME"))
                                                  .preloading(FAULT_SHIM)
                                                  .variable("COBALTQUILL_NO_BIRTH_TIMES", noBirthTimes ? "1" : "0");
    const testing_support::ChildEnd end = testing_support::runProgram(STAGED_PDF_CHILD, {"start"}, setup);
    EXPECT_TRUE(end.succeeded()) << end.output.toStdString();
    QStringList told;
    for (const QString& line : QString::fromUtf8(end.output).split('\n'))
        if (line.startsWith("told: ")) told << line.mid(6);
    return told;
}

// Whether files in `folder` keep user attributes, which the mark is.
bool keepsUserAttributes(const QString& folder) {
    const QString probe = folder + "/probe";
    const bool kept = testing_support::writeFile(probe, {}) &&
                      ::setxattr(QFile::encodeName(probe).constData(), "user.probe", "1", 1, 0) == 0;
    QFile::remove(probe);
    return kept;
}

// The one record in the private folder.
QString theRecord(const QString& privateFolder) {
    const QStringList records = namesIn(privateFolder);
    EXPECT_EQ(records.size(), 1);
    return privateFolder + '/' + records.value(0);
}

// Writes the record again with `text`, as an edit would.
void rewriteRecord(const QString& record, const QByteArray& text) {
    ASSERT_TRUE(QFile::remove(record));
    ASSERT_TRUE(testing_support::writeFile(record, text));
    ASSERT_EQ(::chmod(QFile::encodeName(record).constData(), 0600), 0);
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
    EXPECT_EQ(startAgain(), QStringList());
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
        ASSERT_TRUE(testing_support::writeFile(path, "the user's"));
        std::optional<testing_support::AnotherUsersFile> given;
        if (anotherUsers) given.emplace(path);
        EXPECT_EQ(startAgain(), QStringList());
        given.reset();
        EXPECT_EQ(namesIn(printouts()), QStringList{staged});
        EXPECT_EQ(testing_support::fileBytes(path), "the user's");
        EXPECT_EQ(namesIn(privateFolder()), QStringList());
        ASSERT_TRUE(QFile::remove(path));
    }
}

// Where the file's identity cannot tell it (no birth times, or the disk back under another device
// number, as the record then reads), the mark naming its record does; without the mark (a file
// system that keeps no user attributes), the file is kept and the user told. A file put under the
// name since, which ext4 gives the inode back, is the user's: kept, whatever the start may tell.
TEST_F(BesideRecordsTest, WhereTheIdentityCannotTellOnlyTheMarkLetsTheFileGo) {
    const QString whyNot = testing_support::whyNotPreloadable(FAULT_SHIM);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    if (!keepsUserAttributes(printouts())) GTEST_SKIP() << "the test's folder keeps no user attributes here";
    enum class Since { Nothing, MarkGone, PutAgainByTheUser };
    const struct {
        const char* name;
        bool noBirthTimes;
        bool anotherDevice;
        Since since;
        bool removed;
    } cases[] = {
        {"no birth times, marked", true, false, Since::Nothing, true},
        {"no birth times, no mark", true, false, Since::MarkGone, false},
        {"no birth times, the user's file put under the name", true, false, Since::PutAgainByTheUser, false},
        {"another device number, marked", false, true, Since::Nothing, true},
        {"another device number, no mark", false, true, Since::MarkGone, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString staged = leftByAKill(printouts(), "statement.pdf");
        const QString path = printouts() + '/' + staged;
        if (c.anotherDevice) {
            const QString record = theRecord(privateFolder());
            QList<QByteArray> lines = testing_support::fileBytes(record).split('\n');
            lines[1] = QByteArray::number(lines[1].toULongLong() + 1);
            rewriteRecord(record, lines.join('\n'));
        }
        if (c.since == Since::MarkGone) {
            ASSERT_EQ(::removexattr(QFile::encodeName(path).constData(),
                                    platform::files::kStagedMarkAttribute.constData()),
                      0);
        }
        if (c.since == Since::PutAgainByTheUser) {
            ASSERT_TRUE(QFile::remove(path));
            ASSERT_TRUE(testing_support::writeFile(path, "the user's"));
        }
        const QByteArray before = testing_support::fileBytes(path);
        const QStringList told = startAgainInAChild(c.noBirthTimes);
        if (c.removed) {
            EXPECT_EQ(told, QStringList());
            EXPECT_EQ(namesIn(printouts()), QStringList());
        } else {
            EXPECT_EQ(namesIn(printouts()), QStringList{staged});
            EXPECT_EQ(testing_support::fileBytes(path), before);
        }
        if (c.since == Since::MarkGone) {
            EXPECT_EQ(told, QStringList{"A printout that was cut short may have left " + path +
                                        " beside the file it was writing. It cannot be told whether the file under "
                                        "that name is the one it left, so it is left as it is."});
        }
        // Told once: the record goes as the box is closed.
        EXPECT_EQ(namesIn(privateFolder()), QStringList());
        EXPECT_EQ(startAgainInAChild(c.noBirthTimes), QStringList());
        QFile::remove(path);
    }
}

// A record that no longer leads to the file it names is told, once, and nothing removed: its folder
// renamed, or replaced by a link to it, or the record edited to name the file through "..". One cut
// short named no file yet, and goes alone.
TEST_F(BesideRecordsTest, ARecordThatNoLongerLeadsToItsFileIsToldOnceAndNothingRemoved) {
    enum class Change { FolderRenamed, FolderALink, ThroughDotDot, CutShort };
    const struct {
        const char* name;
        Change change;
        const char* told;  // %1: the staged file's path as recorded, %2: the record's
    } cases[] = {
        {"the folder renamed", Change::FolderRenamed,
         "A printout that was cut short left %1 beside the file it was writing, but that folder is no longer there: "
         "it was moved, removed or replaced by a link. Where it was moved, the file is still in it, hidden, and is "
         "left as it is."},
        {"the folder replaced by a link", Change::FolderALink,
         "A printout that was cut short left %1 beside the file it was writing, but that folder is no longer there: "
         "it was moved, removed or replaced by a link. Where it was moved, the file is still in it, hidden, and is "
         "left as it is."},
        {"the record edited", Change::ThroughDotDot,
         "The record %2 of a printout that was cut short cannot be read, so what the printout may have left beside "
         "the file it was writing, a hidden file named as that file with \".printing-\" after it, is left as it is."},
        {"the record cut short", Change::CutShort, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString staged = leftByAKill(printouts(), "statement.pdf");
        const QString record = theRecord(privateFolder());
        const QString moved = printouts() + " moved";
        QByteArray text = testing_support::fileBytes(record);
        const QByteArray plain = QFile::encodeName(printouts() + '/' + staged);
        ASSERT_TRUE(text.contains(plain));
        switch (c.change) {
        case Change::FolderRenamed: ASSERT_TRUE(QDir().rename(printouts(), moved)); break;
        case Change::FolderALink:
            ASSERT_TRUE(QDir().rename(printouts(), moved));
            ASSERT_TRUE(QFile::link(moved, printouts()));
            break;
        case Change::ThroughDotDot:
            ASSERT_TRUE(QDir().mkpath(printouts() + "/sub"));
            rewriteRecord(record, text.replace(plain, QFile::encodeName(printouts() + "/sub/../" + staged)));
            break;
        case Change::CutShort: rewriteRecord(record, text.chopped(1)); break;
        }
        const QString told = QString::fromUtf8(c.told).replace("%1", printouts() + '/' + staged).replace("%2", record);
        EXPECT_EQ(startAgain(), told.isEmpty() ? QStringList() : QStringList{told});
        EXPECT_EQ(startAgain(), QStringList());
        EXPECT_EQ(namesIn(privateFolder()), QStringList());
        const QString folder = c.change == Change::FolderRenamed || c.change == Change::FolderALink ? moved : printouts();
        EXPECT_TRUE(namesIn(folder).contains(staged));
        QFile::remove(printouts());
        QDir(moved).removeRecursively();
        QDir(printouts()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(printouts()));
    }
}

}  // namespace
