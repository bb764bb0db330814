// The main of the print-queue tests: that of every test (TestMain), with CUPS_SERVER naming the
// socket of the process's private CUPS server before Qt first asks for printers.
#include "PrintQueueEnvironment.h"
#include "TestEnvironment.h"
#include "platform/ErrorGuard.h"
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace print_queue {

namespace {
std::unique_ptr<PrivateCups> server;
}  // namespace

void PrintQueueEnvironment::SetUp() { server = std::make_unique<PrivateCups>(folder_); }
void PrintQueueEnvironment::TearDown() { server.reset(); }
PrivateCups& privateCups() { return *server; }

}  // namespace print_queue

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A short path: the socket's must fit in a socket address.
    QTemporaryDir folder(QDir::tempPath() + "/cq-cups-XXXXXX");
    qputenv("CUPS_SERVER", print_queue::PrivateCups::socketIn(folder.path()).toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleMock(&argc, argv);
    platform::GuardedApplication app(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testing_support::FreshEnvironmentListener);
    ::testing::AddGlobalTestEnvironment(new print_queue::PrintQueueEnvironment(folder.path()));
    return RUN_ALL_TESTS();
}
