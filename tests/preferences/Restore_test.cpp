// "Restore Data": the backup back in place under a new main window, and the folders it refuses
// with the live files left byte for byte as they were and the window open for another choice.
#include "HangLimit.h"
#include "PreferencesFixture.h"
#include "Waits.h"
#include "app/TabPanel.h"
#include "db/Database.h"
#include "db/LookupIndexes.h"
#include "db/OpenBooks.h"
#include "platform/printjob/apart/ApartWork.h"
#include "preferences/DataCopy.h"
#include "preferences/DataWindows.h"
#include "preferences/PreferenceWindows.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace preferences_tests {
namespace {

using preferences::restoreWindow;
using ::testing::ElementsAre;

// Each test has its own folder to back up into and restore from. The helpers go through the real
// windows, with the folder chooser's answer set beforehand.
class Restore : public PreferencesTest {
protected:
    void SetUp() override {
        PreferencesTest::SetUp();
        folder = newFolder("stick");
    }
    // Through the Tools menu's window, as a person restores.
    static void restoreFrom(const QString& from) {
        preferences::showRestoreWindow();
        // The answer must be waiting before the click, because the chooser asks for it while the
        // click is being handled. Settling afterwards lets the windows that the restore closed be
        // deleted.
        answerChooser(from);
        click(restoreWindow::ifOpen(), "PushButton1");
        settle();
    }
    static void backUpInto(const QString& into) {
        preferences::showBackupWindow();
        answerChooser(into);
        click(preferences::backupWindow::ifOpen(), "PushButton1");
        // The backup window is closed and its messages are dropped, so a later check of the shown
        // texts sees those of the restore alone.
        preferences::backupWindow::closeIfOpen();
        shown().clear();
    }
    // Opening for writing empties an existing file first. A failed assertion here leaves only this
    // helper, not the test that called it.
    static void writeFile(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QString inFolder(const QString& name) const { return QDir(folder).filePath(name); }

    QString folder;
};

// State is saved, backed up, then changed in every part: customers, company name, opening tab and
// logo. Each check after the restore can therefore tell the backup's value from the later one.
TEST_F(Restore, BringsBackTheBackupUnderANewMainWindow) {
    addCustomer("Kept Customer");
    // The tab preference is 6 in the backup and 0 in the live file. The new main window standing
    // on ReportsPage shows that it read the restored value when it opened.
    execute("update tblCompanyData set companyName = 'Backed Up Co', tabPreference = 6");
    writeFile(db::logoFilePath(), "backed-up logo");
    backUpInto(folder);
    const QString backup = books(inFolder(kDatabase));

    addCustomer("Added Later");
    execute("update tblCompanyData set companyName = 'Renamed Co', tabPreference = 0");
    writeFile(db::logoFilePath(), "later logo");
    // The guarded pointer turns null when the window is deleted. Comparing plain addresses would
    // not do, as a new window could be given the old one's address.
    const QPointer<mainwindow::MainWindow> before = mainWindow();
    ASSERT_EQ(customerList(), (QStringList{"Added Later", "Kept Customer"}));

    restoreFrom(folder);

    EXPECT_THAT(shown(), ElementsAre(preferences::kRestoreDone));
    EXPECT_TRUE(before.isNull());
    ASSERT_NE(mainWindow(), nullptr);
    EXPECT_TRUE(mainWindow()->isVisible());
    EXPECT_EQ(customerList(), QStringList{"Kept Customer"});
    EXPECT_EQ(mainWindow()->tabPanel(app::kTabPanelName)->value(), app::ReportsPage);
    EXPECT_EQ(scalar("select companyName from tblCompanyData"), "Backed Up Co");
    EXPECT_EQ(books(db::databaseFilePath()), backup);
    EXPECT_EQ(fileBytes(db::logoFilePath()), "backed-up logo");
    EXPECT_EQ(storedEntries(db::dataFolderPath()), (QStringList{kDatabase, kLogo}));
    EXPECT_EQ(restoreWindow::ifOpen(), nullptr);
}

// What only the live file's write-ahead log holds is folded into the file, and the log and its
// index are gone, before the file is replaced: nothing of the earlier books is left beside the
// restored ones.
TEST_F(Restore, LeavesNoLogOfTheEarlierBooksBesideTheRestoredOnes) {
    // The backup is taken before the customer is added, so the restored file must match a dump
    // without that customer.
    backUpInto(folder);
    const QString backup = books(inFolder(kDatabase));
    ASSERT_TRUE(db::commitCount());  // the program's own connection keeps the log beside the file
    addCustomer("Only In The Log");
    // A log with bytes in it proves that the case is set up: without one, the later checks for its
    // absence would show nothing.
    ASSERT_GT(QFileInfo(db::databaseFilePath() + "-wal").size(), 0);

    QStringList atTheSwap;
    // Staged and swapped directly, without the window, because only this way can the test pass a
    // function that runs during the swap. The namespace is spelled out since the fixture's own
    // name hides the class.
    preferences::Restore restore(folder);
    platform::ApartWork work;
    ASSERT_EQ(restore.stage(work).fault, preferences::CopyFault::None);
    // The function lists the data folder during the swap; a listing made after it would come too
    // late to show what lay beside the file at that moment.
    EXPECT_EQ(restore.swap([&] { atTheSwap = entries(db::dataFolderPath()); }).fault, preferences::CopyFault::None);

    // An empty list would mean that the function never ran, and the three checks below would then
    // pass without proving anything.
    EXPECT_FALSE(atTheSwap.isEmpty());
    EXPECT_FALSE(atTheSwap.contains(kDatabase + "-wal"));
    EXPECT_FALSE(atTheSwap.contains(kDatabase + "-shm"));
    EXPECT_FALSE(atTheSwap.contains(kDatabase + "-journal"));
    EXPECT_EQ(books(db::databaseFilePath()), backup);
}

// The backup is made before any logo is written, so it holds the database alone. The logo added
// later must go, not stay beside books it does not belong to.
TEST_F(Restore, ABackupWithoutALogoLeavesNoLogo) {
    backUpInto(folder);
    writeFile(db::logoFilePath(), "later logo");
    restoreFrom(folder);
    EXPECT_THAT(shown(), ElementsAre(preferences::kRestoreDone));
    // At rest: the program's connections keep the log beside the file while it runs.
    db::letGoOfTheBooks();
    // The full listing is used here, log files included, which is why the connections are let go
    // first.
    EXPECT_EQ(entries(db::dataFolderPath()), QStringList{kDatabase});
}

// The indexes are dropped from the backup file itself, which makes it look like one written
// without them. The restore must add them and keep the customers.
TEST_F(Restore, ABackupFromBeforeTheIndexesGetsThem) {
    addCustomer("Kept Customer");
    backUpInto(folder);
    {
        // The inner block closes this connection before the restore, so that it holds nothing open
        // on the backup file.
        db::Connection backup;
        ASSERT_TRUE(backup.connect(inFolder(kDatabase)));
        for (const QString& index : db::lookupIndexNames()) ASSERT_TRUE(backup.execute("drop index " + index));
    }
    restoreFrom(folder);
    EXPECT_THAT(shown(), ElementsAre(preferences::kRestoreDone));
    QStringList indexes;
    for (const QVariant& name : query("select name from sqlite_master where type = 'index' order by name"))
        indexes << name.toString();
    // The query returns the names in order, so the expected ones are sorted to match. Equality
    // also rules out any index beyond the lookup indexes.
    QStringList expected = db::lookupIndexNames();
    expected.sort();
    EXPECT_EQ(indexes, expected);
    EXPECT_EQ(customerList(), QStringList{"Kept Customer"});
}

// No answer is given to the chooser, which stands for a person who cancels it. No message follows,
// and the main window is the same object as before.
TEST_F(Restore, ACancelledChoiceClosesTheWindowAndLeavesTheMainWindow) {
    const QPointer<mainwindow::MainWindow> before = mainWindow();
    preferences::showRestoreWindow();
    click(restoreWindow::ifOpen(), "PushButton1");
    settle();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(restoreWindow::ifOpen(), nullptr);
    EXPECT_EQ(mainWindow(), before.data());
}

// While the backup is copied and checked, held at its end, the main window takes what is posted
// to it and the progress window shows; its Cancel leaves the live files and the main window as
// they were, and closes the restore window as a cancelled choice does.
TEST_F(Restore, WhileItCopiesTheWindowAnswersAndCancelLeavesTheBooks) {
    writeFile(db::logoFilePath(), "backed-up logo");
    backUpInto(folder);
    addCustomer("Live Customer");
    writeFile(db::logoFilePath(), "live logo");
    const QString database = books(db::databaseFilePath());
    const QStringList liveFiles = storedEntries(db::dataFolderPath());
    const QPointer<mainwindow::MainWindow> before = mainWindow();
    // The main window's own readings must be over before holding begins, or one of them could be
    // held in place of the copy.
    waitForTheListsRead();
    bool answered = false;
    testing_support::HeldReadings held;
    // The restore does not return until the copy is over, so the cancelling has to be queued
    // beforehand. The timer fires from the events that the restore takes while it waits.
    QTimer::singleShot(0, [&] { answered = cancelOnceHeld(held); });

    restoreFrom(folder);

    EXPECT_TRUE(answered);
    EXPECT_TRUE(shown().isEmpty());
    // The database and logo changed after the backup, so these checks would catch either one being
    // replaced in spite of the cancel.
    EXPECT_EQ(books(db::databaseFilePath()), database);
    EXPECT_EQ(fileBytes(db::logoFilePath()), "live logo");
    EXPECT_EQ(storedEntries(db::dataFolderPath()), liveFiles);
    EXPECT_EQ(mainWindow(), before.data());
    EXPECT_EQ(customerList(), QStringList{"Live Customer"});
    EXPECT_EQ(restoreWindow::ifOpen(), nullptr);
}

// The fault comes after the database has been replaced, so the test covers the way back and not
// just a refusal at the start. The restore window stays open for another choice.
TEST_F(Restore, ASwapThatBreaksOffPutsTheLiveFilesBackUnderANewMainWindow) {
    writeFile(db::logoFilePath(), "backed-up logo");
    backUpInto(folder);
    addCustomer("Live Customer");
    // Where the logo must go stands a folder, so the database, swapped first, goes back.
    ASSERT_TRUE(QFile::remove(db::logoFilePath()));
    // The folder has another one inside it, so it is not empty and a plain removal of an empty
    // directory cannot clear it out of the way.
    ASSERT_TRUE(QDir(db::dataFolderPath()).mkpath(kLogo + "/inside"));
    const QString database = books(db::databaseFilePath());
    const QStringList liveFiles = storedEntries(db::dataFolderPath());

    restoreFrom(folder);

    EXPECT_THAT(shown(), ElementsAre(preferences::kRestoreFailed));
    EXPECT_EQ(books(db::databaseFilePath()), database);
    EXPECT_EQ(storedEntries(db::dataFolderPath()), liveFiles);
    ASSERT_NE(mainWindow(), nullptr);
    EXPECT_EQ(customerList(), QStringList{"Live Customer"});
    EXPECT_NE(restoreWindow::ifOpen(), nullptr);
}

// Another program in the middle of a write: the restore waits as long as the program's own
// connections wait for a lock, then refuses, and the other program's write lands in the live file.
TEST_F(Restore, IsRefusedWhileAnotherProgramWritesTheLiveDatabase) {
    addCustomer("Backed Up");
    writeFile(db::logoFilePath(), "live logo");
    backUpInto(folder);
    addCustomer("Added Later");
    const QString database = books(db::databaseFilePath());
    const QPointer<mainwindow::MainWindow> before = mainWindow();
    QProcess other;
    other.start("sqlite3", {db::databaseFilePath()});
    ASSERT_TRUE(other.waitForStarted(testing_support::kEventWaitMs));
    // "begin immediate" takes the write lock at once, and the insert stays uncommitted. The word
    // "holding" is printed only after both have run, so seeing it means the lock is held.
    other.write("begin immediate;\n"
                "insert into tblCustomers (customerID, companyName, active) values (99, 'Other Program', 'Yes');\n"
                "select 'holding';\n");
    QByteArray said;
    // Output may arrive in pieces, so it is gathered until the word is whole. The loop also ends
    // when nothing comes in time, and the assertion after it tells the two apart.
    while (!said.contains("holding") && other.waitForReadyRead(testing_support::kEventWaitMs))
        said += other.readAllStandardOutput();
    ASSERT_TRUE(said.contains("holding"));

    restoreFrom(folder);

    EXPECT_THAT(shown(), ElementsAre(preferences::kDataInUse));
    // The dump runs while the other program's transaction is open. Uncommitted rows are not
    // visible to other connections, so it must equal the dump taken before that program started.
    EXPECT_EQ(books(db::databaseFilePath()), database);
    EXPECT_EQ(fileBytes(db::logoFilePath()), "live logo");
    EXPECT_EQ(storedEntries(db::dataFolderPath()), (QStringList{kDatabase, kLogo}));
    EXPECT_EQ(mainWindow(), before.data());
    EXPECT_NE(restoreWindow::ifOpen(), nullptr);
    other.write("commit;\n.quit\n");
    ASSERT_TRUE(other.waitForFinished(testing_support::kEventWaitMs));
    // The row with key 99 is read from the live path after the commit. Had the file been replaced
    // meanwhile, the write would have gone to the old one and be missing here.
    EXPECT_EQ(scalar("select companyName from tblCustomers where customerID = 99"), "Other Program");
    EXPECT_EQ(storedEntries(db::dataFolderPath()), (QStringList{kDatabase, kLogo}));
}

// Folders a restore refuses before it touches anything.
struct Refusal {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores, and must differ from case to case.
    const char* name;
    // Runs after the test has put a logo in the backup folder, and adds or replaces what the case
    // needs.
    void (*prepare)(const QString& folder);
    // When true, the live data folder itself is chosen and the prepared folder is not used.
    bool chooseDataFolder;
    const char* message;
};

// Adds nothing, so the folder holds the test's logo but no database.
void emptyFolder(const QString&) {}
void textFileNamedLikeTheDatabase(const QString& folder) {
    QFile file(QDir(folder).filePath(kDatabase));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("These are not the books you are looking for.\n");
}
// SQLite opens a file of no bytes as a valid empty database, so a successful open alone would not
// turn this one away.
void emptyFileNamedLikeTheDatabase(const QString& folder) {
    QFile file(QDir(folder).filePath(kDatabase));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}
// A sound SQLite file that even has a table named tblCompanyData, but with a single column and no
// other tables. Neither the file format nor that one table name is enough to accept it.
void databaseOfAnotherProgram(const QString& folder) {
    db::Connection other;
    ASSERT_TRUE(other.createDatabaseFile(QDir(folder).filePath(kDatabase)));
    ASSERT_TRUE(other.execute("create table tblCompanyData (companyID integer primary key)"));
}
void folderNamedLikeTheDatabase(const QString& folder) { ASSERT_TRUE(QDir(folder).mkpath(kDatabase)); }
// A link, whose target could be any file, and a FIFO, which no reader gets past, where a
// backup file belongs; beside a sound backup database where the logo stands in.
void standIn(const QString& path, bool fifo) {
    // Neither a link nor a FIFO can be made where a file already stands, and the test has already
    // written a logo there.
    QFile::remove(path);
    if (fifo) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        const QString target = QDir(testing_support::dataHome()).filePath("elsewhere");
        // The link leads to a true copy of the live logo or database, so its content gives no
        // ground for refusal; what remains is that it is a link.
        ASSERT_TRUE(QFile::copy(QFileInfo(path).fileName() == kLogo ? db::logoFilePath() : db::databaseFilePath(), target));
        ASSERT_TRUE(QFile::link(target, path));
    }
}
void linkAsTheDatabase(const QString& folder) { standIn(QDir(folder).filePath(kDatabase), false); }
void fifoAsTheDatabase(const QString& folder) { standIn(QDir(folder).filePath(kDatabase), true); }
// The database is a copy of the live one, so only the logo can be the cause of the refusal.
void soundBackupWith(const QString& folder, bool fifoAsLogo) {
    ASSERT_TRUE(QFile::copy(db::databaseFilePath(), QDir(folder).filePath(kDatabase)));
    standIn(QDir(folder).filePath(kLogo), fifoAsLogo);
}
void linkAsTheLogo(const QString& folder) { soundBackupWith(folder, false); }
void fifoAsTheLogo(const QString& folder) { soundBackupWith(folder, true); }

void PrintTo(const Refusal& refusal, std::ostream* os) { *os << refusal.name; }

class RefusedRestore : public Restore, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedRestore, LeavesTheLiveFilesAndTheMainWindowAlone) {
    // Opening a FIFO to read waits until someone opens it to write, which nobody does here. A
    // restore that tried it would otherwise hang the whole run.
    const testing_support::HangLimit limit;
    const Refusal& refusal = GetParam();
    addCustomer("Live Customer");
    writeFile(db::logoFilePath(), "live logo");
    writeFile(inFolder(kLogo), "backup logo");
    refusal.prepare(folder);
    // Bytes and the full listing, log files included, are compared here, not dumps: a refusal must
    // not so much as fold the log into the file.
    const QByteArray database = fileBytes(db::databaseFilePath());
    const QStringList liveFiles = entries(db::dataFolderPath());
    const QPointer<mainwindow::MainWindow> before = mainWindow();

    restoreFrom(refusal.chooseDataFolder ? db::dataFolderPath() : folder);

    EXPECT_THAT(shown(), ElementsAre(refusal.message));
    EXPECT_EQ(fileBytes(db::databaseFilePath()), database);
    EXPECT_EQ(fileBytes(db::logoFilePath()), "live logo");
    EXPECT_EQ(entries(db::dataFolderPath()), liveFiles);
    EXPECT_EQ(mainWindow(), before.data());
    EXPECT_EQ(customerList(), QStringList{"Live Customer"});
    EXPECT_NE(restoreWindow::ifOpen(), nullptr);
}

// A missing, linked or otherwise irregular database counts as no backup, a regular file with the
// wrong content as unreadable. An irregular logo beside a sound database ends in the general
// failure message.
INSTANTIATE_TEST_SUITE_P(
    Restore, RefusedRestore,
    ::testing::Values(Refusal{"NoDatabase", emptyFolder, false, preferences::kNoBackupThere},
                      Refusal{"FolderInItsPlace", folderNamedLikeTheDatabase, false, preferences::kNoBackupThere},
                      Refusal{"TextFile", textFileNamedLikeTheDatabase, false, preferences::kBackupUnreadable},
                      Refusal{"EmptyFile", emptyFileNamedLikeTheDatabase, false, preferences::kBackupUnreadable},
                      Refusal{"OtherTables", databaseOfAnotherProgram, false, preferences::kBackupUnreadable},
                      Refusal{"DataFolder", emptyFolder, true, preferences::kDataFolderChosen},
                      Refusal{"LinkAsTheDatabase", linkAsTheDatabase, false, preferences::kNoBackupThere},
                      Refusal{"FifoAsTheDatabase", fifoAsTheDatabase, false, preferences::kNoBackupThere},
                      Refusal{"LinkAsTheLogo", linkAsTheLogo, false, preferences::kRestoreFailed},
                      Refusal{"FifoAsTheLogo", fifoAsTheLogo, false, preferences::kRestoreFailed}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace preferences_tests
