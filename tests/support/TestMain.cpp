// Shared main of every test executable: headless Qt application in en_US, guarded like
// the real one, and a fresh environment per test.
#include "TestEnvironment.h"
#include "platform/ErrorGuard.h"
#include <QLocale>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleMock(&argc, argv);
    platform::GuardedApplication app(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testing_support::FreshEnvironmentListener);
    return RUN_ALL_TESTS();
}
