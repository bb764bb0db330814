// "Backup Data": the backup in the chosen folder, replaced all or nothing, and refusals.
#include "ChildProcess.h"
#include "FileSizeLimit.h"
#include "HangLimit.h"
#include "PreferencesFixture.h"
#include "ReadOnlyFolder.h"
#include "SmallDisk.h"
#include "Waits.h"
#include "db/Database.h"
#include "db/OpenBooks.h"
#include "platform/menus/MenuRouter.h"
#include "preferences/DataWindows.h"
#include "preferences/PreferenceWindows.h"
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <optional>
#include <sys/stat.h>

namespace preferences_tests {
namespace {

using preferences::backupWindow;
using ::testing::ElementsAre;

class Backup : public PreferencesTest {
protected:
    void SetUp() override {
        PreferencesTest::SetUp();
        preferences::showBackupWindow();
        window = backupWindow::ifOpen();
        ASSERT_NE(window, nullptr);
        folder = newFolder("stick");
    }
    void backUp(const QString& into) {
        answerChooser(into);
        click(window, "PushButton1");
    }
    static void writeLogo(const QByteArray& content) {
        QFile logo(db::logoFilePath());
        ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
        logo.write(content);
    }
    QString inFolder(const QString& name) const { return QDir(folder).filePath(name); }
    // The message of a failed backup, with `reason` where one is given.
    static QString failedSaying(const QString& reason) {
        if (reason.isEmpty()) return QString::fromUtf8(preferences::kBackupFailed);
        return "Your Cobaltquill files could not be copied to the location you specified: " + reason +
               " A backup already there has not been changed.";
    }

    backupWindow* window = nullptr;
    QString folder;
};

TEST_F(Backup, TwiceIntoOneFolderLeavesOneBackupOfTheLatestFiles) {
    writeLogo("first logo");
    backUp(folder);
    EXPECT_EQ(entries(folder), (QStringList{kDatabase, kLogo}));
    EXPECT_EQ(books(inFolder(kDatabase)), books(db::databaseFilePath()));
    EXPECT_THAT(shown(), ElementsAre(preferences::kBackupDone));

    addCustomer("Acme Supply");
    writeLogo("second logo");
    backUp(folder);

    EXPECT_EQ(entries(folder), (QStringList{kDatabase, kLogo}));
    EXPECT_EQ(books(inFolder(kDatabase)), books(db::databaseFilePath()));
    EXPECT_EQ(fileBytes(inFolder(kLogo)), "second logo");
    EXPECT_EQ(QFile(inFolder(kDatabase)).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    EXPECT_THAT(shown(), ElementsAre(preferences::kBackupDone));
    EXPECT_EQ(backupWindow::ifOpen(), window);
}

// Written by the database engine: the books as committed, what only the write-ahead log holds yet
// among them and nothing another connection has not committed, in a file alone in its folder that
// any reader opens as it is.
TEST_F(Backup, HoldsWhatIsCommittedAloneWhateverTheLogHolds) {
    ASSERT_TRUE(db::commitCount());  // the program's own connection keeps the log beside the file
    addCustomer("In The Log");
    db::Connection writing;
    ASSERT_TRUE(writing.connect());
    ASSERT_TRUE(writing.begin());
    ASSERT_TRUE(writing.execute(
        "insert into tblCustomers (customerID, companyName, active) values (77, 'Not Committed', 'Yes')"));
    ASSERT_TRUE(QFile::exists(db::databaseFilePath() + "-wal"));

    backUp(folder);
    writing.rollback();
    db::letGoOfTheBooks();

    EXPECT_THAT(shown(), ElementsAre(preferences::kBackupDone));
    EXPECT_EQ(entries(folder), QStringList{kDatabase});
    const testing_support::ChildEnd read = testing_support::runProgram(
        "sqlite3", {inFolder(kDatabase), "pragma journal_mode; select companyName from tblCustomers where customerID > 0;"});
    ASSERT_TRUE(read.succeeded()) << read.errors.toStdString();
    EXPECT_EQ(read.output, "delete\nIn The Log\n");
    EXPECT_EQ(entries(folder), QStringList{kDatabase});
}

TEST_F(Backup, WithoutALiveLogoTheOldBackupLogoGoes) {
    writeLogo("old logo");
    backUp(folder);
    ASSERT_TRUE(QFile::remove(db::logoFilePath()));
    backUp(folder);
    EXPECT_EQ(entries(folder), QStringList{kDatabase});
    EXPECT_THAT(shown(), ElementsAre(preferences::kBackupDone, preferences::kBackupDone));
}

TEST_F(Backup, AFolderGoneSinceItWasChosenIsNamed) {
    const QString gone = QDir(folder).filePath("gone");
    backUp(gone);
    EXPECT_THAT(shown(), ElementsAre(failedSaying("the folder " + gone + " does not exist.")));
    EXPECT_TRUE(entries(folder).isEmpty());
}

TEST_F(Backup, ACancelledChoiceDoesNothing) {
    click(window, "PushButton1");
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(entries(folder).isEmpty());
    EXPECT_EQ(backupWindow::ifOpen(), window);
}

// Ways the second backup breaks off, each of which stops root as well as anyone, and the reason
// the message gives, where one is known.
struct Breakage {
    const char* name;
    void (*spoil)(const QString& folder);
    void (*mend)();
    const char* reason;
};

// A folder standing where the logo must go: the database is swapped first, then put back.
void folderAtTheLogo(const QString& folder) {
    ASSERT_TRUE(QFile::remove(QDir(folder).filePath(kLogo)));
    ASSERT_TRUE(QDir(folder).mkpath(kLogo + "/inside"));
}

// The backup folder's files may grow no larger than a few pages, so the copy breaks off half-way
// like on a full disk.
std::optional<testing_support::FileSizeLimit> backupFolderLimit;
void fileSizeLimit(const QString& folder) { backupFolderLimit.emplace(folder + "/*", 8192); }
void liftFileSizeLimit() { backupFolderLimit.reset(); }

void PrintTo(const Breakage& c, std::ostream* os) { *os << c.name; }

class BrokenBackup : public Backup, public ::testing::WithParamInterface<Breakage> {};

TEST_P(BrokenBackup, SaysSoAndLeavesTheOldBackupAsItWas) {
    writeLogo("old logo");
    backUp(folder);
    const QByteArray oldDatabase = fileBytes(inFolder(kDatabase));
    addCustomer("Acme Supply");
    writeLogo("new logo");
    ASSERT_NE(fileBytes(db::databaseFilePath()), oldDatabase);
    GetParam().spoil(folder);
    const QStringList before = entries(folder);
    shown().clear();

    backUp(folder);
    GetParam().mend();

    EXPECT_THAT(shown(), ElementsAre(failedSaying(GetParam().reason)));
    EXPECT_EQ(fileBytes(inFolder(kDatabase)), oldDatabase);
    EXPECT_EQ(entries(folder), before);
}

INSTANTIATE_TEST_SUITE_P(Backup, BrokenBackup,
                         ::testing::Values(Breakage{"FolderWhereTheLogoGoes", folderAtTheLogo, nothingToMend, nullptr},
                                           Breakage{"FileSizeLimit", fileSizeLimit, liftFileSizeLimit,
                                                    "the file would be larger than allowed."}),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder that takes nothing more, from the first backup into it on: on a small disk of its own
// (where one can be mounted), or read-only.
struct Refusing {
    const char* name;
    bool (*spoil)(const testing_support::SmallDisk* disk, const QString& folder);
    const char* reason;  // %1: the folder
};

bool fullOfBytes(const testing_support::SmallDisk* disk, const QString&) { return disk->fillBytes(); }
bool fullOfFiles(const testing_support::SmallDisk* disk, const QString&) { return disk->fillFiles(); }
bool readOnlyDisk(const testing_support::SmallDisk* disk, const QString&) { return disk->makeReadOnly(); }
std::optional<testing_support::ReadOnlyFolder> readOnly;
bool readOnlyFolder(const testing_support::SmallDisk*, const QString& folder) {
    readOnly.emplace(folder);
    return readOnly->holds();
}

void PrintTo(const Refusing& c, std::ostream* os) { *os << c.name; }

class RefusingFolder : public Backup, public ::testing::WithParamInterface<Refusing> {};

TEST_P(RefusingFolder, LeavesNothingThereAndSaysWhy) {
    std::optional<testing_support::SmallDisk> disk;
    if (GetParam().spoil != readOnlyFolder) {
        disk.emplace(folder, 1 << 20, 64);
        if (!disk->holds()) GTEST_SKIP() << "no file system can be mounted here (it takes root)";
    }
    if (!GetParam().spoil(disk ? &*disk : nullptr, folder))
        GTEST_SKIP() << "the folder cannot be made to refuse files here (root, on a file system without the mark)";
    const QStringList before = entries(folder);

    backUp(folder);
    readOnly.reset();

    EXPECT_THAT(shown(), ElementsAre(failedSaying(QString::fromUtf8(GetParam().reason).arg(folder))));
    EXPECT_EQ(entries(folder), before);
}

INSTANTIATE_TEST_SUITE_P(Backup, RefusingFolder,
                         ::testing::Values(Refusing{"DiskFull", fullOfBytes, "the disk holding %1 is full."},
                                           Refusing{"NoRoomForAFile", fullOfFiles,
                                                    "the disk holding %1 can hold no more files."},
                                           Refusing{"ReadOnlyDisk", readOnlyDisk, "the disk holding %1 is read-only."},
                                           Refusing{"ReadOnlyFolder", readOnlyFolder,
                                                    "the folder %1 takes no new file."}),
                         [](const auto& info) { return std::string(info.param.name); });

// While the copy runs, held at its end, the main window takes what is posted to it and the
// progress window shows; its Cancel leaves the earlier backup as it was and nothing beside it.
TEST_F(Backup, WhileItCopiesTheWindowAnswersAndCancelLeavesTheEarlierBackup) {
    writeLogo("old logo");
    backUp(folder);
    const QByteArray oldDatabase = fileBytes(inFolder(kDatabase));
    addCustomer("Acme Supply");
    waitForTheListsRead();
    shown().clear();
    QStringList whileHeld;
    bool answered = false;
    testing_support::HeldReadings held;
    QTimer::singleShot(0, [&] {
        answered = cancelOnceHeld(held, [&] {
            // The reading held first may be a list's, read again after the save: the copy's file
            // shows once the copy has begun, and the copy is then held as it ends.
            QTest::qWaitFor([&] { return entries(folder).size() == 3; }, testing_support::kEventWaitMs);
            whileHeld = entries(folder);
        });
    });

    backUp(folder);

    EXPECT_TRUE(answered);
    EXPECT_EQ(whileHeld.size(), 3);  // the copy under its temporary name among them
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(entries(folder), (QStringList{kDatabase, kLogo}));
    EXPECT_EQ(fileBytes(inFolder(kDatabase)), oldDatabase);
    EXPECT_EQ(fileBytes(inFolder(kLogo)), "old logo");
    EXPECT_EQ(backupWindow::ifOpen(), window);
}

// What may stand under a live file's name without being one: a link, whose target could be any
// file of the user's, and a FIFO, which no reader gets past.
struct StandIn {
    const char* name;
    const QString& file;
    bool fifo;
};

void PrintTo(const StandIn& c, std::ostream* os) { *os << c.name; }

class StandInBackup : public Backup, public ::testing::WithParamInterface<StandIn> {};

TEST_P(StandInBackup, IsRefusedAtOnceAndTheOldBackupStays) {
    const testing_support::HangLimit limit;
    writeLogo("old logo");
    backUp(folder);
    const QByteArray oldDatabase = fileBytes(inFolder(kDatabase));
    const QString secret = QDir(testing_support::dataHome()).filePath("secret");
    ASSERT_TRUE(QFile::copy(db::databaseFilePath(), secret));
    const QString live = QDir(db::dataFolderPath()).filePath(GetParam().file);
    ASSERT_TRUE(QFile::remove(live));
    if (GetParam().fifo)
        ASSERT_EQ(::mkfifo(QFile::encodeName(live).constData(), 0600), 0);
    else
        ASSERT_TRUE(QFile::link(secret, live));
    shown().clear();

    backUp(folder);

    EXPECT_THAT(shown(), ElementsAre(preferences::kBackupFailed));
    EXPECT_EQ(entries(folder), (QStringList{kDatabase, kLogo}));
    EXPECT_EQ(fileBytes(inFolder(kDatabase)), oldDatabase);
    EXPECT_EQ(fileBytes(inFolder(kLogo)), "old logo");
}

INSTANTIATE_TEST_SUITE_P(Backup, StandInBackup,
                         ::testing::Values(StandIn{"LinkAsTheLogo", kLogo, false}, StandIn{"FifoAsTheLogo", kLogo, true},
                                           StandIn{"LinkAsTheDatabase", kDatabase, false},
                                           StandIn{"FifoAsTheDatabase", kDatabase, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Backup, TheDataFolderItselfIsRefusedHoweverItIsReached) {
    const QString link = QDir(testing_support::dataHome()).filePath("data-link");
    ASSERT_TRUE(QFile::link(db::dataFolderPath(), link));
    writeLogo("live logo");
    const QStringList before = storedEntries(db::dataFolderPath());
    const QByteArray database = fileBytes(db::databaseFilePath());

    backUp(db::dataFolderPath());
    backUp(link);
    backUp(db::dataFolderPath() + "/../Cobaltquill Data/");

    EXPECT_THAT(shown(), ElementsAre(preferences::kDataFolderChosen, preferences::kDataFolderChosen,
                                     preferences::kDataFolderChosen));
    EXPECT_EQ(storedEntries(db::dataFolderPath()), before);
    EXPECT_EQ(fileBytes(db::databaseFilePath()), database);
    EXPECT_EQ(fileBytes(db::logoFilePath()), "live logo");
}

TEST_F(Backup, CloseAndTheCloseMenuItemCloseIt) {
    platform::showInFront(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, testing_support::kEventWaitMs));
    ASSERT_TRUE(platform::MenuRouter::instance().choose("closeWindow"));
    settle();
    EXPECT_EQ(backupWindow::ifOpen(), nullptr);
    EXPECT_NE(mainWindow(), nullptr);

    preferences::showBackupWindow();
    click(backupWindow::ifOpen(), "PushButton2");
    settle();
    EXPECT_EQ(backupWindow::ifOpen(), nullptr);
}

}  // namespace
}  // namespace preferences_tests
