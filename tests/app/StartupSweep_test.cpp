// Start-up removes what a printout killed on its way to a printer's queue left, and nothing else.
#include "FakeMainWindow.h"
#include "TestEnvironment.h"
#include "app/Startup.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The user's cache in the test's own folder while it lives.
class CacheHome {
public:
    CacheHome() : saved_(qgetenv("XDG_CACHE_HOME")), wasSet_(qEnvironmentVariableIsSet("XDG_CACHE_HOME")) {
        qputenv("XDG_CACHE_HOME", path().toUtf8());
    }
    ~CacheHome() {
        if (wasSet_)
            qputenv("XDG_CACHE_HOME", saved_);
        else
            qunsetenv("XDG_CACHE_HOME");
    }
    static QString path() { return testing_support::dataHome() + "/cache"; }

private:
    QByteArray saved_;
    bool wasSet_;
};

TEST(StartupSweep, RemovesWhatAKilledPrintoutLeftForThePrinterQueueAndNothingElse) {
    const app_testing::LinkedApplication application;
    const CacheHome cache;
    const QString folder = CacheHome::path() + "/cobaltquill-printouts";
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    for (const char* name : {"printout-Qw3rT7.pdf", "printout-Qw3rT7.pdf.part", "letter.pdf"}) {
        QFile file(folder + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    app::startUp();
    QCoreApplication::processEvents();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"letter.pdf", "printout-Qw3rT7.pdf.part"}));
}

}  // namespace
