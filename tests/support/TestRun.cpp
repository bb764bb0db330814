#include "TestRun.h"
#include "TestEnvironment.h"
#include "platform/ErrorGuard.h"
#include <QLocale>
#include <gmock/gmock.h>

namespace testing_support {

int runTests(int argc, char** argv, const std::function<void()>& beforeTests) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleMock(&argc, argv);
    platform::GuardedApplication app(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEnvironmentListener);
    if (beforeTests) beforeTests();
    return RUN_ALL_TESTS();
}

}  // namespace testing_support
