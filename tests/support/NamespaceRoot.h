#pragma once
// For a test only root can run, such as one that mounts a small disk or gives files to other
// users: an ordinary user runs it again in a child that is root of a user namespace with mounts of
// its own, where the kernel lets any user mount a tmpfs. The child is this test program, given
// this test alone.
#include "AnotherUsersFile.h"
#include "ChildProcess.h"
#include <QCoreApplication>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

namespace testing_support {

// The ids a namespace maps: its root alone, or also the ids the system set aside for the user
// (/etc/subuid and /etc/subgid, through newuidmap), which its root may give files to.
enum class NamespaceIds { RootOnly, WithOtherUsers };

// How the test ended in the child: passed, failed, or skipped, with the child's reason.
struct NamespaceRun {
    enum class Ending { Passed, Failed, Skipped };
    Ending ending = Ending::Skipped;
    QString whySkipped;
};

// The reason GoogleTest printed for a test it skipped: the lines after "Skipped", up to the
// line that names the test skipped. Empty where it printed none.
inline QString skipReasonIn(const QString& output) {
    const qsizetype said = output.indexOf(QStringLiteral(": Skipped\n"));
    const qsizetype ended = output.indexOf(QStringLiteral("[  SKIPPED ]"), said);
    if (said < 0 || ended < 0) return {};
    const qsizetype from = said + QStringLiteral(": Skipped\n").size();
    return output.mid(from, ended - from).trimmed();
}

// The test run in the child; skipped with `whyNot` where this machine makes no such namespace,
// and with the child's own reason where the child skipped it.
inline NamespaceRun runAsNamespaceRoot(NamespaceIds ids, const QString& whyNot) {
    QStringList namespaceRoot{"--user", "--map-root-user", "--mount"};
    if (ids == NamespaceIds::WithOtherUsers) namespaceRoot << "--map-users=auto" << "--map-groups=auto";
    if (!runProgram("unshare", namespaceRoot + QStringList{"true"}).succeeded())
        return {NamespaceRun::Ending::Skipped, whyNot};
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString only = QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name());
    const ChildEnd end =
        runProgram("unshare", namespaceRoot + QStringList{QCoreApplication::applicationFilePath(), only},
                   ChildSetup().errorsTo(ChildSetup::Errors::MergedWithOutput));
    std::fputs(end.output.constData(), stdout);
    const QString output = QString::fromLocal8Bit(end.output);
    if (output.contains(QStringLiteral("[  SKIPPED ]"))) {
        const QString reason = skipReasonIn(output);
        return {NamespaceRun::Ending::Skipped, reason.isEmpty() ? whyNot : reason};
    }
    return {end.succeeded() ? NamespaceRun::Ending::Passed : NamespaceRun::Ending::Failed, {}};
}

}  // namespace testing_support

// An ordinary user's run is the child's, as root of a namespace with `ids`, skipped as the child
// skipped it; root goes on. A macro, since it ends or skips the test that names it.
#define RUN_AS_ROOT_OF_A_NAMESPACE_WITH(ids, whyNot)                                                    \
    if (::geteuid() != 0) {                                                                           \
        const testing_support::NamespaceRun run = testing_support::runAsNamespaceRoot(ids, whyNot);   \
        if (run.ending == testing_support::NamespaceRun::Ending::Skipped)                             \
            GTEST_SKIP() << run.whySkipped.toStdString();                                             \
        EXPECT_EQ(run.ending, testing_support::NamespaceRun::Ending::Passed);                         \
        return;                                                                                       \
    }

// At the top of a test that mounts a small disk.
#define RUN_AS_ROOT_OF_A_NAMESPACE_UNLESS_ROOT()                                                        \
    RUN_AS_ROOT_OF_A_NAMESPACE_WITH(testing_support::NamespaceIds::RootOnly,                          \
                                    QStringLiteral("a small disk can be mounted only by root or in a user namespace"))

// At the top of a test that gives files to other users.
#define RUN_AS_ROOT_OF_A_NAMESPACE_OF_OTHER_USERS_UNLESS_ROOT()                                         \
    RUN_AS_ROOT_OF_A_NAMESPACE_WITH(testing_support::NamespaceIds::WithOtherUsers,                    \
                                    QString::fromLatin1(testing_support::AnotherUsersFile::kWhyNot))
