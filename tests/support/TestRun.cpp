/*
 * Sets up Qt and GoogleTest, runs the tests and turns their result and the thread check's into one
 * exit code.
 */
#include "TestRun.h"
#include "TestEnvironment.h"
#include "ThreadFreeSuites.h"
#include "platform/ErrorGuard.h"
#include <QLocale>
#include <gmock/gmock.h>

namespace testing_support {

int runTests(int argc, char** argv, const std::function<void()>& beforeTests) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleMock(&argc, argv);
    platform::GuardedApplication app(argc, argv);
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new FreshEnvironmentListener);
    auto* threadFree = new ThreadFreeSuites(QStringLiteral(COBALTQUILL_THREAD_FREE_SUITES));
    // Appended last: its start count follows the environment's setup and, as GoogleTest runs end
    // events in reverse order, its check precedes the teardown.
    listeners.Append(threadFree);
    if (beforeTests) beforeTests();
    const int failed = RUN_ALL_TESTS();
    return failed != 0 || threadFree->broken() ? 1 : 0;
}

}  // namespace testing_support
