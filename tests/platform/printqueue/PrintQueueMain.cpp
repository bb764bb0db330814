// The main of the print-queue tests: that of every test (TestMain), with CUPS_SERVER naming the
// socket of the process's private CUPS server before Qt first asks for printers, the user's
// cache, where printouts wait for the queue, in the same temporary folder, and a hang limit for
// each test: a Cancel the hand-over ignores fails the test that hung, by its name.
#include "EachTestHangLimit.h"
#include "PrintQueueEnvironment.h"
#include "TestRun.h"
#include <QDir>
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
    // A short path: the socket's must fit in a socket address.
    QTemporaryDir folder(QDir::tempPath() + "/cq-cups-XXXXXX");
    qputenv("CUPS_SERVER", print_queue::PrivateCups::socketIn(folder.path()).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", QDir(folder.path()).filePath("cache").toLocal8Bit());
    return testing_support::runTests(argc, argv, [&folder] {
        ::testing::AddGlobalTestEnvironment(new print_queue::PrintQueueEnvironment(folder.path()));
        ::testing::UnitTest::GetInstance()->listeners().Append(new testing_support::EachTestHangLimit);
    });
}
