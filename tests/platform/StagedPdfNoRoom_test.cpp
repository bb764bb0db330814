// A PDF written over a file in place where the file's disk has no room for it, or cannot set room
// aside: refused before the first page, the file stays whole, and the printout says why. The
// printout runs in a child whose every reservation of room fails so.
#include "ChildProcess.h"
#include "NamespaceRoot.h"
#include "ReadOnlyFolder.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "killpdf/OtherUsers.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The bytes each file holds before its printout. They are compared in full afterwards, so a single
// byte written over, added or cut off by a refused printout fails the test.
const QByteArray kEarlierContent = "the earlier file\n";

enum class Printer { TheTestsUser, AnotherUser };

// Runs the printout in a child and returns how it ended and what it put out. `error` is an errno
// name, such as ENOSPC, handed to the preloaded shim through the environment. For AnotherUser the
// program started is setpriv, and the child with its arguments goes inside setpriv's own; the
// setup is the same either way.
testing_support::ChildEnd printWithoutRoom(const QString& file, const QString& cache, const char* error,
                                           Printer printer = Printer::TheTestsUser) {
    using testing_support::ChildSetup;
    const ChildSetup setup = ChildSetup()
                                 .errorsTo(ChildSetup::Errors::Forwarded)
                                 .variable("XDG_CACHE_HOME", cache)
                                 .preloading(NO_ROOM_SHIM)
                                 .variable("COBALTQUILL_ALLOCATION_ERROR", error);
    const QStringList arguments{"write", file, "3", "New"};
    if (printer == Printer::AnotherUser)
        return testing_support::runProgram("setpriv", other_users::asThePrinter(STAGED_PDF_CHILD, arguments), setup);
    return testing_support::runProgram(STAGED_PDF_CHILD, arguments, setup);
}

TEST(StagedPdfNoRoom, WrittenInPlaceItIsRefusedBeforeTheFirstPageWhereNoRoomIsReserved) {
    // Without the shim the child would ask the real disk for room, and the refusals below would
    // not come.
    if (const QString why = testing_support::whyNotPreloadable(NO_ROOM_SHIM); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    struct Case {
        const char* name;
        const char* error;
        QString reason;
    };
    // Each `reason` is the whole text after "refused: ". The first two name only the state of the
    // disk; the third also says why the file had to be written in place.
    const Case cases[] = {
        {"a full disk", "ENOSPC", "the disk is full."},
        {"a disk quota used up", "EDQUOT", "your disk quota is used up."},
        {"a disk that cannot set room aside", "EOPNOTSUPP",
         "its folder takes no new file, and its disk cannot set room aside to write over it safely."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both freshFolder calls use the same name, so they come before anything is made under it.
        const QString folder = testing_support::freshFolder(c.name) + "/printouts";
        const QString cache = testing_support::freshFolder(c.name) + "/cache";
        QDir().mkpath(folder);
        const QString file = folder + "/statement.pdf";
        {
            // The block closes the file, which flushes its bytes to disk before the child looks at
            // it.
            QFile earlier(file);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write(kEarlierContent);
        }
        {
            const testing_support::ReadOnlyFolder readOnly(folder);
            // A skip here returns from the whole test, so the cases left in the table are not run
            // either.
            if (!readOnly.holds()) GTEST_SKIP() << "root cannot make a folder that takes no new file here";
            const testing_support::ChildEnd end = printWithoutRoom(file, cache, c.error);
            EXPECT_TRUE(end.ended);
            EXPECT_EQ(end.exitCode, 1);
            // The newlines on both sides make this match a whole line: a reason with more text
            // after it fails.
            EXPECT_TRUE(QString::fromUtf8(end.output).contains("\nrefused: " + c.reason + "\n"))
                << end.output.toStdString();
        }
        EXPECT_EQ(testing_support::fileBytes(file), kEarlierContent);
        EXPECT_EQ(testing_support::namesIn(folder), QStringList{"statement.pdf"});
        EXPECT_EQ(testing_support::namesIn(cache + "/cobaltquill-printing"), QStringList());
    }
}

// Another user's file, which a new file of the printer's could not be given: written in place, in
// a folder that takes new files.
TEST(StagedPdfNoRoom, OverAFileANewOneCouldNotBeGivenItIsRefusedBeforeTheFirstPageWhereNoRoomCanBeSetAside) {
    // Comes before any set-up, as giving files to other users below takes root's rights.
    RUN_AS_ROOT_OF_A_NAMESPACE_OF_OTHER_USERS_UNLESS_ROOT();
    using namespace other_users;
    if (const QString why = whyThePrinterCannotRun(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    if (const QString why = testing_support::whyNotPreloadable(NO_ROOM_SHIM); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const QString folder = testing_support::freshFolder("another user's file") + "/printouts";
    const QString cache = testing_support::freshFolder("another user's file") + "/cache";
    QDir().mkpath(folder);
    // Made here, unlike in the test above, so that it can be given to the printer, who could
    // otherwise not make the private folder in it.
    QDir().mkpath(cache);
    // The way there open to the printer.
    for (const QString& path : {QFileInfo(testing_support::dataHome()).path(), testing_support::dataHome(),
                                QFileInfo(folder).path()})
        ::chmod(QFile::encodeName(path).constData(), 0755);
    // With the folder the printer's own, a new file could be made in it; what rules that way out
    // is the file's owner and group alone.
    for (const QString& path : {folder, cache}) ::chown(QFile::encodeName(path).constData(), kPrinter, kPrinter);
    const QString file = folder + "/statement.pdf";
    {
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write(kEarlierContent);
    }
    ASSERT_EQ(::chown(QFile::encodeName(file).constData(), kOwner, kSharedGroup), 0);
    // Mode 0664 lets the group write but not others, so the printer's way to write to this file is
    // through kSharedGroup.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0664), 0);
    const testing_support::ChildEnd end = printWithoutRoom(file, cache, "EOPNOTSUPP", Printer::AnotherUser);
    // The same error as the third case above, but the first half of the reason names the owner and
    // group instead of the folder.
    EXPECT_TRUE(QString::fromUtf8(end.output)
                    .contains("\nrefused: a new file could not keep its owner and group, and its disk cannot set room "
                              "aside to write over it safely.\n"))
        << end.output.toStdString();
    EXPECT_EQ(end.exitCode, 1);
    EXPECT_EQ(testing_support::fileBytes(file), kEarlierContent);
    EXPECT_EQ(testing_support::namesIn(folder), QStringList{"statement.pdf"});
    EXPECT_EQ(testing_support::namesIn(cache + "/cobaltquill-printing"), QStringList());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
    // A file of the printer's renamed over this one would show the printer as its owner here.
    EXPECT_EQ(info.st_uid, kOwner);
    EXPECT_EQ(info.st_gid, kSharedGroup);
}

}  // namespace
