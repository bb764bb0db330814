// Start-up removes what a printout killed on its way to a printer's queue, or while prepared to be
// written over a file in place or beside it, left, and nothing else.
#include "CacheHome.h"
#include "FakeMainWindow.h"
#include "TestEnvironment.h"
#include "platform/Messages.h"
#include "app/Startup.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

QString cachePath() { return testing_support::dataHome() + "/cache"; }

// A folder of the user's alone in the cache, holding empty files under `names`.
void makePrivateFolder(const QString& folder, const QStringList& names) {
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    for (const QString& name : names) {
        QFile file(folder + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
}

QStringList filesIn(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
}

TEST(StartupSweep, RemovesWhatAKilledPrintoutLeftForThePrinterQueueAndNothingElse) {
    const app_testing::LinkedApplication application;
    const testing_support::CacheHome cache(cachePath());
    const QString folder = cachePath() + "/cobaltquill-printouts";
    makePrivateFolder(folder, {"printout-Qw3rT7.pdf", "printout-Qw3rT7.pdf.part", "letter.pdf"});
    app::startUp();
    QCoreApplication::processEvents();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"letter.pdf", "printout-Qw3rT7.pdf.part"}));
}

TEST(StartupSweep, RemovesWhatAPrintoutKilledWhileWritingInPlaceLeftAndNothingElse) {
    const app_testing::LinkedApplication application;
    const testing_support::CacheHome cache(cachePath());
    const QString folder = cachePath() + "/cobaltquill-printing";
    const QStringList kept{".statement.pdf.printing-draft", ".statement.pdf.printing-0123456789ABC", "statement.pdf",
                           ".statement.pdf.printing-0123456789abcd"};
    makePrivateFolder(folder, kept + QStringList{".statement.pdf.printing-0123456789abc", ".a.pdf.printing-3w5e11264sgsf"});
    app::startUp();
    QCoreApplication::processEvents();
    QStringList expected = kept;
    expected.sort();
    EXPECT_EQ(filesIn(folder), expected);
}

// A file staged beside the user's, recorded in the private folder by its identity: removed with its
// record; a record whose file went already, or one cut short, goes alone; one that names a file of
// another kind is none the program wrote, and is told once, nothing removed.
TEST(StartupSweep, RemovesAFileAKilledPrintoutStagedBesideTheUsersFileAndItsRecord) {
    const app_testing::LinkedApplication application;
    const testing_support::CacheHome cache(cachePath());
    const QString records = cachePath() + "/cobaltquill-printing";
    const QString printouts = testing_support::dataHome() + "/printouts";
    const QString staged = ".statement.pdf.printing-0123456789abc";
    makePrivateFolder(printouts, {"statement.pdf", staged, ".notes.printing-draft"});
    // Its device, inode and birth time (or none, where the disk keeps none); then its path.
    const auto naming = [](const QString& path) {
        struct statx file {};
        ::statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &file);
        const QByteArray born = file.stx_mask & STATX_BTIME ? QByteArray::number(file.stx_btime.tv_sec) + '.' +
                                                                  QByteArray::number(file.stx_btime.tv_nsec)
                                                            : QByteArray("-");
        return "beside\n" + QByteArray::number(quint64(makedev(file.stx_dev_major, file.stx_dev_minor))) + '\n' +
               QByteArray::number(quint64(file.stx_ino)) + '\n' + born + '\n' + QFile::encodeName(path) + '\0';
    };
    const struct {
        const char* record;
        QByteArray names;
    } recorded[] = {
        {".statement.pdf.beside-0123456789abc", naming(printouts + '/' + staged)},
        {".gone.pdf.beside-0123456789abd", naming(printouts + "/.gone.pdf.printing-0000000000000")},
        {".notes.beside-0123456789abe", naming(printouts + "/.notes.printing-draft")},
        {".cut.pdf.beside-0123456789abf", "beside\n"},
    };
    makePrivateFolder(records, {});
    for (const auto& record : recorded) {
        QFile file(records + '/' + record.record);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(record.names);
    }
    testing_support::recorder().shown.clear();
    app::startUp();
    QCoreApplication::processEvents();
    EXPECT_EQ(filesIn(printouts), (QStringList{".notes.printing-draft", "statement.pdf"}));
    EXPECT_EQ(filesIn(records), QStringList());
    EXPECT_EQ(testing_support::recorder().shown,
              QStringList{"The record " + records +
                          "/.notes.beside-0123456789abe of a printout that was cut short cannot be read, so what the "
                          "printout may have left beside the file it was writing, a hidden file named as that file "
                          "with \".printing-\" after it, is left as it is."});
}

// A printout a start keeps for the user is told of once its box has been closed, and not again; until
// then its note stays, so that a start ended meanwhile tells it at the next.
TEST(StartupSweep, TellsWhereAKeptPrintoutIsUntilTheBoxIsClosedAndNotAgain) {
    const app_testing::LinkedApplication application;
    const testing_support::CacheHome cache(cachePath());
    const QString folder = cachePath() + "/cobaltquill-printing";
    makePrivateFolder(folder, {".statement.pdf.printing-0123456789abc", ".copy-0123456789abc"});
    testing_support::recorder().shown.clear();
    app::startUp();
    EXPECT_EQ(filesIn(folder), (QStringList{".tell-0123456789abc", "statement.pdf"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(testing_support::recorder().shown,
              QStringList{"A printout that was being written over a file was cut short, and it could not be finished: "
                          "the record of which file it was cannot be read. The new printout is kept as " +
                          folder + "/statement.pdf."});
    EXPECT_EQ(filesIn(folder), QStringList{"statement.pdf"});
    testing_support::recorder().shown.clear();
    app::startUp();
    QCoreApplication::processEvents();
    EXPECT_EQ(testing_support::recorder().shown, QStringList());
}

}  // namespace
