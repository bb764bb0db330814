// A FIFO put in the place of a file written over in place, between the look at the file and its
// open: the printout is refused and says why, instead of waiting for ever for a reader. The
// printout runs in a child in which the FIFO shim makes the swap.
#include "ChildProcess.h"
#include "ReadOnlyFolder.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(StagedPdfFifo, AFifoSwappedInBeforeTheFileIsOpenedInPlaceIsRefusedAndNotWaitedOn) {
    if (const QString why = testing_support::whyNotPreloadable(FIFO_SHIM); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const QString folder = testing_support::freshFolder("printouts");
    const QString file = folder + "/statement.pdf";
    const QString fifo = testing_support::freshFolder("fifo") + "/statement.fifo";
    const QString cache = testing_support::freshFolder("cache");
    {
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("the earlier file\n");
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    {
        const testing_support::ReadOnlyFolder readOnly(folder);
        if (!readOnly.holds()) GTEST_SKIP() << "root cannot make a folder that takes no new file here";
        using testing_support::ChildSetup;
        const ChildSetup setup = ChildSetup()
                                     .errorsTo(ChildSetup::Errors::Forwarded)
                                     .variable("XDG_CACHE_HOME", cache)
                                     .preloading(FIFO_SHIM)
                                     .variable("COBALTQUILL_SWAP_FILE", file)
                                     .variable("COBALTQUILL_SWAP_FIFO", fifo);
        const testing_support::ChildEnd end =
            testing_support::runProgram(STAGED_PDF_CHILD, {"write", file, "3", "New"}, setup);
        EXPECT_TRUE(end.ended);
        EXPECT_EQ(end.exitCode, 1);
        EXPECT_TRUE(end.output.contains("\nrefused: it is not an ordinary file.\n")) << end.output.toStdString();
    }
    // The swap was made, and the FIFO is left as it stands.
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(file).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(testing_support::namesIn(folder), QStringList{"statement.pdf"});
    EXPECT_EQ(testing_support::namesIn(cache + "/cobaltquill-printing"), QStringList());
}

}  // namespace
