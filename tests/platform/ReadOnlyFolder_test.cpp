// The tests' folders that take no new file (tests/support/ReadOnlyFolder.h): one a test killed
// meanwhile left so, which nothing could remove, is given back by the next one made.
#include "ChildProcess.h"
#include "ReadOnlyFolder.h"
#include "TestFiles.h"
#include <QDir>
#include <QFile>
#include <csignal>
#include <gtest/gtest.h>

namespace {

TEST(ReadOnlyFolder, OneATestKilledLeftIsGivenBackByTheNextOneMade) {
    const QString left = testing_support::freshFolder("left by a killed test");
    const QString file = left + "/statement.pdf";
    {
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    }
    {
        testing_support::ChildProcess killed(HELD_READ_ONLY_CHILD, {left});
        ASSERT_TRUE(killed.waitForOutput("read-only\n", testing_support::kEventWaitMs))
            << killed.end().output.toStdString();
        if (killed.end().output.startsWith("not"))
            GTEST_SKIP() << "root cannot make a folder that takes no new file here";
        killed.sendSignal(SIGKILL);
        ASSERT_TRUE(killed.waitForEnd(testing_support::kEventWaitMs));
    }
    // As the killed test left it, nothing in it can be removed.
    ASSERT_FALSE(QFile::remove(file));

    { const testing_support::ReadOnlyFolder next(testing_support::freshFolder("the next one")); }
    EXPECT_TRUE(QDir(left).removeRecursively());
}

}  // namespace
