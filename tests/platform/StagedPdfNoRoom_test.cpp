// A PDF written over a file in place where the file's disk has no room for it, or cannot set room
// aside: refused before the first page, the file stays whole, and the printout says why. The
// printout runs in a child whose every reservation of room fails so.
#include "ChildProcess.h"
#include "ReadOnlyFolder.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QByteArray kEarlierContent = "the earlier file\n";

testing_support::ChildEnd printWithoutRoom(const QString& file, const QString& cache, const char* error) {
    using testing_support::ChildSetup;
    const ChildSetup setup = ChildSetup()
                                 .errorsTo(ChildSetup::Errors::Forwarded)
                                 .variable("XDG_CACHE_HOME", cache)
                                 .preloading(NO_ROOM_SHIM)
                                 .variable("COBALTQUILL_ALLOCATION_ERROR", error);
    return testing_support::runProgram(STAGED_PDF_CHILD, {"write", file, "3", "New"}, setup);
}

TEST(StagedPdfNoRoom, WrittenInPlaceItIsRefusedBeforeTheFirstPageWhereNoRoomIsReserved) {
    struct Case {
        const char* name;
        const char* error;
        QString reason;
    };
    const Case cases[] = {
        {"a full disk", "ENOSPC", "the disk is full."},
        {"a disk quota used up", "EDQUOT", "your disk quota is used up."},
        {"a disk that cannot set room aside", "EOPNOTSUPP",
         "its folder takes no new file, and its disk cannot set room aside to write over it safely."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = testing_support::freshFolder(c.name) + "/printouts";
        const QString cache = testing_support::freshFolder(c.name) + "/cache";
        QDir().mkpath(folder);
        const QString file = folder + "/statement.pdf";
        {
            QFile earlier(file);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write(kEarlierContent);
        }
        {
            const testing_support::ReadOnlyFolder readOnly(folder);
            if (!readOnly.holds()) GTEST_SKIP() << "root cannot make a folder that takes no new file here";
            const testing_support::ChildEnd end = printWithoutRoom(file, cache, c.error);
            EXPECT_TRUE(end.ended);
            EXPECT_EQ(end.exitCode, 1);
            EXPECT_TRUE(QString::fromUtf8(end.output).contains("\nrefused: " + c.reason + "\n"))
                << end.output.toStdString();
        }
        EXPECT_EQ(testing_support::fileBytes(file), kEarlierContent);
        EXPECT_EQ(testing_support::namesIn(folder), QStringList{"statement.pdf"});
        EXPECT_EQ(testing_support::namesIn(cache + "/cobaltquill-printing"), QStringList());
    }
}

}  // namespace
