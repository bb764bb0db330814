// The private folder a printout is prepared and recorded in is never made or used in another
// user's folder: root run with a user's home takes its own cache, and a user whose cache folder
// root made is told whose it is and what to do, nothing made.
#include "AnotherUsersFile.h"
#include "ChildProcess.h"
#include "NamespaceRoot.h"
#include "TestFiles.h"
#include "killpdf/OtherUsers.h"
#include "platform/printjob/StagedPdf.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing_support::namesIn;

uid_t ownerOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_uid : uid_t(-1);
}

// The user's cache ($XDG_CACHE_HOME) at `path` while this lives.
class CacheAt {
public:
    explicit CacheAt(const QString& path) : saved_(qgetenv("XDG_CACHE_HOME")) {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(path));
    }
    ~CacheAt() {
        if (saved_.isNull()) qunsetenv("XDG_CACHE_HOME");
        else qputenv("XDG_CACHE_HOME", saved_);
    }
    CacheAt(const CacheAt&) = delete;
    CacheAt& operator=(const CacheAt&) = delete;

private:
    QByteArray saved_;
};

// Root run with a user's home, whose cache folder is the user's: the printout is prepared in
// root's own cache, the one root's home holds, and nothing is made in the user's.
TEST(StagedPdfPrivateFolder, WhereTheCacheFolderIsAnotherUsersTheUsersOwnIsTaken) {
    if (!testing_support::AnotherUsersFile::canBeMade()) GTEST_SKIP() << testing_support::AnotherUsersFile::kWhyNot;
    const passwd* me = ::getpwuid(::geteuid());
    const QString ownCache = me ? QFile::decodeName(me->pw_dir) + "/.cache" : QString();
    if (ownCache.isEmpty() || (!QFileInfo(ownCache).isWritable() && !QFileInfo(QFileInfo(ownCache).path()).isWritable()))
        GTEST_SKIP() << "this user's own cache cannot be written here";
    const QString theirs = testing_support::freshFolder("their home");
    const QString printouts = testing_support::freshFolder("printouts");
    const CacheAt cache(theirs + "/.cache");
    {
        const testing_support::AnotherUsersFile anotherUsers(theirs);
        ASSERT_TRUE(anotherUsers.holds());
        platform::StagedPdf staged(printouts + "/statement.pdf");
        ASSERT_TRUE(staged.isReady()) << staged.failure().toStdString();
        {
            QPdfWriter writer(&staged.device());
            QPainter painter(&writer);
            painter.drawText(200, 400, QStringLiteral("Page1"));
        }
        EXPECT_TRUE(staged.commit());
        EXPECT_EQ(ownerOf(ownCache + "/cobaltquill-printing"), ::geteuid());
    }
    EXPECT_EQ(namesIn(theirs), QStringList());
    EXPECT_EQ(namesIn(printouts), QStringList{"statement.pdf"});
}

// A user whose cache folder root made (root run with the user's home), who may make nothing in it:
// the printout is refused before the first page with whose the folder is and what to do.
TEST(StagedPdfPrivateFolder, AUsersPrintoutWhereRootMadeTheCacheFolderSaysWhoseItIsAndWhatToDo) {
    RUN_AS_ROOT_OF_A_NAMESPACE_OF_OTHER_USERS_UNLESS_ROOT();
    const QString whyNot = other_users::whyThePrinterCannotRun();
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    QTemporaryDir root;
    ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
    for (const char* folder : {"printouts", "cache", "runtime"}) ASSERT_TRUE(QDir(root.path()).mkpath(folder));
    for (const char* folder : {"printouts", "runtime"})
        ASSERT_EQ(::chown(QFile::encodeName(root.filePath(folder)).constData(), other_users::kPrinter,
                          other_users::kPrinter),
                  0);
    ASSERT_EQ(::chmod(QFile::encodeName(root.filePath("runtime")).constData(), 0700), 0);
    const QString cache = root.filePath("cache");
    const testing_support::ChildSetup setup = testing_support::ChildSetup()
                                                  .errorsTo(testing_support::ChildSetup::Errors::Forwarded)
                                                  .variable("XDG_CACHE_HOME", cache)
                                                  .variable("XDG_RUNTIME_DIR", root.filePath("runtime"));
    const QStringList printing{"write", root.filePath("printouts/statement.pdf"), "1", "New"};
    const testing_support::ChildEnd end =
        testing_support::runProgram("setpriv", other_users::asThePrinter(STAGED_PDF_CHILD, printing), setup);
    const QString refusal = "refused: the folder " + cache +
                            "/cobaltquill-printing, where printouts into files are prepared, cannot be made in " +
                            cache + ", which is root's, not yours; make that folder yours (sudo chown -R " +
                            QString::number(other_users::kPrinter) + ": '" + cache + "') and print again.";
    EXPECT_TRUE(QString::fromUtf8(end.output).split('\n').contains(refusal)) << end.output.toStdString();
    EXPECT_EQ(namesIn(cache), QStringList());
    EXPECT_EQ(namesIn(root.filePath("printouts")), QStringList());
}

}  // namespace
