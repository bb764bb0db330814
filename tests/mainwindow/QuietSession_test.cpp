// A person's first sessions of the real program, each in a process of its own: a first run, then
// a start on the company it made with a report, a backup, a restore and Quit. Qt has nothing to
// say of them, up to the last destructor, beyond the offscreen platform's own notes. Each runs in
// a runtime folder of its own, so that Qt has nothing to say of the one the tests run in either
// (unset, or not private): only what the program causes counts.
#include "ChildProcess.h"
#include "TestEnvironment.h"
#include "db/Database.h"
#include "preferences/DataWindows.h"
#include <QDir>
#include <QTemporaryDir>
#include <gmock/gmock.h>

// Texts print as texts in failure messages.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using ::testing::ElementsAre;

struct Session {
    QStringList shown;       // the messages it showed, in order
    QStringList open;        // the windows open once the report was chosen
    QStringList unexpected;  // what Qt said beyond its notes
    bool ended = false;      // drove every step, quit and ended well
};

Session runSession(const QStringList& arguments) {
    const QTemporaryDir runtime;
    const auto setup = testing_support::ChildSetup().variable("XDG_RUNTIME_DIR", runtime.path());
    const testing_support::ChildEnd child = testing_support::runProgram(SESSION_CHILD, arguments, setup);
    Session session;
    const QStringList printed = QString::fromUtf8(child.output).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : printed)
        if (line.startsWith("message: "))
            session.shown << line.mid(9);
        else if (line.startsWith("open: "))
            session.open << line.mid(6);
    for (const QString& line : QString::fromUtf8(child.errors).split('\n'))
        if (line.startsWith("unexpected Qt message: ")) session.unexpected << line.mid(23);
    session.ended = child.succeeded() && printed.contains("done");
    return session;
}

TEST(QuietSession, AFirstRunAStartAReportARestoreAndQuitCauseNoQtWarning) {
    const Session first = runSession({"first"});
    EXPECT_TRUE(first.ended);
    EXPECT_THAT(first.shown, ElementsAre("Thank you for using Cobaltquill. Before beginning, please input your "
                                         "initial settings...",
                                         "You have successfully set up Cobaltquill..."));
    EXPECT_EQ(first.unexpected, QStringList());
    ASSERT_TRUE(db::dataFolderExists());

    const QString stick = QDir(testing_support::dataHome()).filePath("stick");
    ASSERT_TRUE(QDir().mkpath(stick));
    const Session again = runSession({"again", stick});
    EXPECT_TRUE(again.ended);
    EXPECT_THAT(again.open, ::testing::Contains("Register"));
    EXPECT_THAT(again.shown, ElementsAre(preferences::kBackupDone, preferences::kRestoreDone));
    EXPECT_EQ(again.unexpected, QStringList());
}

}  // namespace
