// The guard of the thread-free suites' list: a listed suite's test that starts a thread, in its own
// process or in a child, fails the run; a test that starts none, or one of a suite not listed, does
// not; a list that cannot be read fails it too, since no suite would be checked.
#include "ChildProcess.h"
#include "TestEnvironment.h"
#include "ThreadFreeSuites.h"
#include <QFile>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

const ::testing::TestInfo& runningTest() { return *::testing::UnitTest::GetInstance()->current_test_info(); }

// A list, as tests/thread-free-suites.txt, of the running test's suite where `listed`, else of
// another.
QString listOf(bool listed) {
    const QString path = testing_support::dataHome() + QStringLiteral("/thread-free-suites.txt");
    QFile list(path);
    EXPECT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray suite = listed ? QByteArray(runningTest().test_suite_name()) : QByteArray("AnotherSuite");
    list.write("# The suites whose tests start no thread.\nSomeSuite\n" + suite + "\n");
    return path;
}

// Whether a guard reading `list` fails the run once `work` has run as the running test.
bool failsAround(const QString& list, const std::function<void()>& work) {
    testing_support::ThreadFreeSuites guard(list);
    guard.OnTestStart(runningTest());
    work();
    guard.OnTestEnd(runningTest());
    return guard.broken();
}

void startAThread() { std::thread([] {}).join(); }

void startAChildThatStartsThreads() {
    const testing_support::ChildEnd end = testing_support::runProgram(SERVING_THREADS_ENDING_CHILD);
    EXPECT_TRUE(end.succeeded()) << end.errors.constData();
}

TEST(ThreadFreeGuard, AListedSuitesTestThatStartsAThreadHereOrInAChildFailsTheRun) {
    struct Case {
        const char* name;
        bool listed;
        std::function<void()> work;
        bool fails;
    };
    const Case cases[] = {
        {"a listed suite's test that starts a thread", true, startAThread, true},
        {"a listed suite's test whose child starts threads", true, startAChildThatStartsThreads, true},
        {"a listed suite's test that starts none", true, [] {}, false},
        {"a suite not listed whose test starts a thread", false, startAThread, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(failsAround(listOf(each.listed), each.work), each.fails);
    }
}

TEST(ThreadFreeGuard, AListThatCannotBeReadFailsTheRun) {
    EXPECT_TRUE(failsAround(testing_support::dataHome() + QStringLiteral("/no such list.txt"), [] {}));
}

}  // namespace
