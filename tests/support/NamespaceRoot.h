#pragma once
// For a test only root can run, such as one that mounts a small disk or gives files to other
// users: an ordinary user runs it again in a child that is root of a user namespace with mounts of
// its own, where the kernel lets any user mount a tmpfs. The child is this test program, given
// this test alone.
#include "AnotherUsersFile.h"
#include "ChildProcess.h"
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace testing_support {

// The ids a namespace maps: its root alone, or also the ids the system set aside for the user
// (/etc/subuid and /etc/subgid, through newuidmap), which its root may give files to.
enum class NamespaceIds { RootOnly, WithOtherUsers };

// Whether the test passed in the child (its output printed here), or nothing where this machine
// makes no such namespace, or the child skipped the test too.
inline std::optional<bool> passesAsNamespaceRoot(NamespaceIds ids = NamespaceIds::RootOnly) {
    QStringList namespaceRoot{"--user", "--map-root-user", "--mount"};
    if (ids == NamespaceIds::WithOtherUsers) namespaceRoot << "--map-users=auto" << "--map-groups=auto";
    if (!runProgram("unshare", namespaceRoot + QStringList{"true"}).succeeded()) return std::nullopt;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString only = QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name());
    const ChildEnd end =
        runProgram("unshare", namespaceRoot + QStringList{QCoreApplication::applicationFilePath(), only},
                   ChildSetup().errorsTo(ChildSetup::Errors::MergedWithOutput));
    std::fputs(end.output.constData(), stdout);
    if (end.output.contains("[  SKIPPED ]")) return std::nullopt;
    return end.succeeded();
}

}  // namespace testing_support

// At the top of a test that mounts a small disk: an ordinary user's run is the child's, as root of
// a namespace; root goes on. A macro, since it ends or skips the test that names it.
#define RUN_AS_ROOT_OF_A_NAMESPACE_UNLESS_ROOT()                                                         \
    if (::geteuid() != 0) {                                                                              \
        const std::optional<bool> passed = testing_support::passesAsNamespaceRoot();                     \
        if (!passed) GTEST_SKIP() << "a small disk can be mounted only by root or in a user namespace"; \
        EXPECT_TRUE(*passed);                                                                            \
        return;                                                                                          \
    }

// The same for a test that gives files to other users.
#define RUN_AS_ROOT_OF_A_NAMESPACE_OF_OTHER_USERS_UNLESS_ROOT()                                         \
    if (::geteuid() != 0) {                                                                             \
        const std::optional<bool> passed =                                                              \
            testing_support::passesAsNamespaceRoot(testing_support::NamespaceIds::WithOtherUsers);      \
        if (!passed) GTEST_SKIP() << testing_support::AnotherUsersFile::kWhyNot;                        \
        EXPECT_TRUE(*passed);                                                                           \
        return;                                                                                         \
    }
