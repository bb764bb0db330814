// The tests' own way of running a program (tests/support/ChildProcess.h): what it printed, how it
// ended, and what it was run with. Here, in a folder the ThreadSanitizer build tests, because the
// helper is there so that its children stay visible to it.
#include "ChildProcess.h"
#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace {

using testing_support::ChildEnd;
using testing_support::ChildProcess;
using testing_support::ChildSetup;
using testing_support::kEventWaitMs;
using testing_support::runProgram;

// Hands the script to sh as a single argument, so pipes, redirections and variables in it are the
// shell's work.
ChildEnd runShell(const QString& script, const ChildSetup& setup = {}, int milliseconds = kEventWaitMs) {
    return runProgram("sh", {"-c", script}, setup, milliseconds);
}

TEST(ChildProcess, TellsWhatTheProgramPrintedAndHowItEnded) {
    struct Case {
        const char* name;
        QString script;
        ChildSetup::Errors channel;
        QByteArray output, errors;
        int exitCode, signal;
    };
    // A program ended by a signal has exit code -1, and one that exits by itself has signal 0. The
    // 200000 bytes have to be read while the child runs, or it would block on a full pipe and
    // never end.
    const Case cases[] = {
        {"output and errors apart", "echo out; echo err >&2; exit 3", ChildSetup::Errors::Captured, "out\n", "err\n", 3,
         0},
        {"errors merged", "echo out; echo err >&2", ChildSetup::Errors::MergedWithOutput, "out\nerr\n", "", 0, 0},
        {"killed", "echo before; kill -TERM $$", ChildSetup::Errors::Captured, "before\n", "", -1, SIGTERM},
        {"more than a pipe holds", "head -c 200000 /dev/zero | tr '\\0' x; echo", ChildSetup::Errors::Captured,
         QByteArray(200000, 'x') + '\n', "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildEnd end = runShell(c.script, ChildSetup().errorsTo(c.channel));
        EXPECT_TRUE(end.ended);
        EXPECT_EQ(end.output, c.output);
        EXPECT_EQ(end.errors, c.errors);
        EXPECT_EQ(end.exitCode, c.exitCode);
        EXPECT_EQ(end.signal, c.signal);
    }
}

// Covers a variable set in both places, where the child's own value wins, one set only for the
// child, and HOME, which is inherited.
TEST(ChildProcess, RunsWithTheTestsEnvironmentAndItsOwnVariablesInTheFolderGiven) {
    const QTemporaryDir folder;
    const QString home = qEnvironmentVariable("HOME");
    qputenv("COBALTQUILL_CHILD_WORD", "mine");
    const ChildEnd end = runShell(R"(echo "$COBALTQUILL_CHILD_WORD $COBALTQUILL_CHILD_ADDED $HOME"; pwd -P)",
                                  ChildSetup()
                                      .variable("COBALTQUILL_CHILD_WORD", "replaced")
                                      .variable("COBALTQUILL_CHILD_ADDED", "added")
                                      .workingFolder(folder.path()));
    qunsetenv("COBALTQUILL_CHILD_WORD");
    // The shell's pwd -P resolves symbolic links, so the expected folder has to be canonical as
    // well.
    EXPECT_EQ(QString::fromLocal8Bit(end.output),
              "replaced added " + home + "\n" + QDir(folder.path()).canonicalPath() + "\n");
}

// A failed start is reported as an ordinary end, with the code shells use for a command not found.
TEST(ChildProcess, AProgramThatCannotStartExitsWith127) {
    const ChildEnd end = runProgram("cobaltquill-no-such-program");
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.exitCode, 127);
}

TEST(ChildProcess, AProgramPastItsTimeIsKilled) {
    // With exec, sleep takes the shell's place, so the kill reaches it directly and no grandchild
    // outlives the test.
    const ChildEnd end = runShell("exec sleep 60", {}, 100);
    EXPECT_FALSE(end.ended);
    // The signal is still recorded, although the program counts as not having ended by itself.
    EXPECT_EQ(end.signal, SIGKILL);
}

TEST(ChildProcess, ARunningProgramIsReadWhileItRunsAndStopsOnASignal) {
    ChildProcess child("sh", {"-c", "echo ready; exec sleep 60"});
    // Waiting for the word proves that the script is running and that output arrives before the
    // program ends.
    ASSERT_TRUE(child.waitForOutput("ready\n", kEventWaitMs));
    EXPECT_TRUE(child.isRunning());
    child.sendSignal(SIGTERM);
    ASSERT_TRUE(child.waitForEnd(kEventWaitMs));
    EXPECT_FALSE(child.isRunning());
    EXPECT_EQ(child.end().signal, SIGTERM);
}

}  // namespace
