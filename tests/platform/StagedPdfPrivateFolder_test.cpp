// The private folder a printout is prepared and recorded in is never made or used in another
// user's folder: root run with a user's home takes its own cache, and a user whose cache folder
// root made prints beside the file without it; where it cannot be had, a file written in place,
// which is prepared there, is refused with the folder that failed and why.
#include "AnotherUsersFile.h"
#include "CacheHome.h"
#include "ChildProcess.h"
#include "NamespaceRoot.h"
#include "ReadOnlyFolder.h"
#include "TestFiles.h"
#include "killpdf/OtherUsers.h"
#include "platform/printjob/pdf/StagedPdf.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing_support::namesIn;

uid_t ownerOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_uid : uid_t(-1);
}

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
    const testing_support::CacheHome cache(theirs + "/.cache");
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
// a new file is printed all the same, without a record, and nothing is made in that folder.
TEST(StagedPdfPrivateFolder, AUsersPrintoutWhereRootMadeTheCacheFolderIsPrintedAndNothingMadeThere) {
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
    EXPECT_TRUE(QString::fromUtf8(end.output).split('\n').contains("done")) << end.output.toStdString();
    EXPECT_EQ(namesIn(cache), QStringList());
    EXPECT_EQ(namesIn(root.filePath("printouts")), QStringList{"statement.pdf"});
}

// As the system names the user, or the user's number.
QString systemNameOf(uid_t user) {
    const passwd* named = ::getpwuid(user);
    return named ? QFile::decodeName(named->pw_name) : QString::number(user);
}

// Prints one page into `file`: nothing where it is ready and printed, else why not.
std::optional<std::string> printInto(const QString& file) {
    platform::StagedPdf staged(file);
    if (!staged.isReady()) return staged.failure().toStdString();
    {
        QPdfWriter writer(&staged.device());
        QPainter painter(&writer);
        painter.drawText(200, 400, QStringLiteral("Page1"));
    }
    if (!staged.commit()) return staged.failure().toStdString();
    return std::nullopt;
}

// Where the private folder cannot be had, a file staged beside the one it becomes is printed all
// the same, new or over an earlier one: only its record needed the folder. A file written in place,
// which is prepared there, is refused, with the folder that failed and why, each path shown as the
// file's is: a right-to-left override in it by its code, a path in a script written from right to
// left isolated, so that the message keeps its order.
TEST(StagedPdfPrivateFolder, WhereItCannotBeHadAFileBesideIsPrintedAndOneInPlaceSaysWhichFolderFailedAndWhy) {
    enum class Cache { ReadOnly, AFile, PrivateFolderAFile, PrivateFolderAnotherUsers };
    const struct {
        const char* name;
        Cache cache;
        const char* refusal;  // %1: the cache folder, as shown
        const char* cacheName = "cache";
        const char* shownCacheName = "cache";
    } cases[] = {
        {"the cache folder read-only", Cache::ReadOnly,
         "the folder %1/cobaltquill-printing, where printouts into files are prepared, cannot be made: you may not "
         "make a folder in %1."},
        {"the cache folder a file", Cache::AFile,
         "the folder %1/cobaltquill-printing, where printouts into files are prepared, cannot be made: %1 is not a "
         "folder."},
        {"the private folder a file", Cache::PrivateFolderAFile, "%1/cobaltquill-printing is not a folder."},
        {"a right-to-left override in the cache", Cache::AFile,
         "the folder %1/cobaltquill-printing, where printouts into files are prepared, cannot be made: %1 is not a "
         "folder.",
         "ca\u202eche", "ca[U+202E]che"},
        {"the cache in Persian", Cache::AFile,
         "the folder \u2068%1/cobaltquill-printing\u2069, where printouts into files are prepared, cannot be made: "
         "\u2068%1\u2069 is not a folder.",
         "\u062d\u0627\u0641\u0638\u0647", "\u062d\u0627\u0641\u0638\u0647"},
        {"the private folder of another user", Cache::PrivateFolderAnotherUsers,
         "the folder %1/cobaltquill-printing, where printouts into files are prepared, is %3's, not yours; make it "
         "yours (sudo chown -R %2: '%1/cobaltquill-printing') and print again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString root = testing_support::freshFolder(c.name);
        const QString cache = root + '/' + QString::fromUtf8(c.cacheName);
        const QString printouts = root + "/printouts";
        const QString readOnlyPrintouts = root + "/read-only";
        for (const QString& folder : {printouts, readOnlyPrintouts}) ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(testing_support::writeFile(printouts + "/earlier.pdf", "earlier"));
        ASSERT_TRUE(testing_support::writeFile(readOnlyPrintouts + "/earlier.pdf", "earlier"));
        const testing_support::CacheHome cacheAt(cache);
        std::optional<testing_support::ReadOnlyFolder> readOnlyCache;
        std::optional<testing_support::AnotherUsersFile> anotherUsers;
        switch (c.cache) {
        case Cache::ReadOnly:
            ASSERT_TRUE(QDir().mkpath(cache));
            readOnlyCache.emplace(cache);
            if (!readOnlyCache->holds()) GTEST_SKIP() << "root cannot make a folder that takes no new folder here";
            break;
        case Cache::AFile: ASSERT_TRUE(testing_support::writeFile(cache, "a file")); break;
        case Cache::PrivateFolderAFile:
            ASSERT_TRUE(QDir().mkpath(cache));
            ASSERT_TRUE(testing_support::writeFile(cache + "/cobaltquill-printing", "a file"));
            break;
        case Cache::PrivateFolderAnotherUsers:
            if (!testing_support::AnotherUsersFile::canBeMade())
                GTEST_SKIP() << testing_support::AnotherUsersFile::kWhyNot;
            ASSERT_TRUE(QDir().mkpath(cache + "/cobaltquill-printing"));
            anotherUsers.emplace(cache + "/cobaltquill-printing");
            ASSERT_TRUE(anotherUsers->holds());
            break;
        }
        EXPECT_EQ(printInto(printouts + "/new.pdf"), std::nullopt);
        EXPECT_EQ(printInto(printouts + "/earlier.pdf"), std::nullopt);
        EXPECT_EQ(namesIn(printouts), (QStringList{"earlier.pdf", "new.pdf"}));
        EXPECT_NE(testing_support::fileBytes(printouts + "/earlier.pdf"), "earlier");
        {
            const testing_support::ReadOnlyFolder readOnly(readOnlyPrintouts);
            if (!readOnly.holds()) GTEST_SKIP() << "root cannot make a folder that takes no new file here";
            EXPECT_EQ(printInto(readOnlyPrintouts + "/earlier.pdf"),
                      QString(c.refusal)
                          .replace("%1", root + '/' + QString::fromUtf8(c.shownCacheName))
                          .replace("%2", systemNameOf(::geteuid()))
                          .replace("%3", systemNameOf(ownerOf(cache + "/cobaltquill-printing")))
                          .toStdString());
        }
        EXPECT_EQ(testing_support::fileBytes(readOnlyPrintouts + "/earlier.pdf"), "earlier");
        EXPECT_EQ(namesIn(readOnlyPrintouts), QStringList{"earlier.pdf"});
    }
}

}  // namespace
