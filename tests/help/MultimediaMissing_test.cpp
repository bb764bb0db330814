// Its own program: the media backend starts once per process, and here it must start
// with no GStreamer plugins, as on a system without the media packages.
#include "OpenGuide.h"
#include "TestEnvironment.h"
#include "Waits.h"
#include "help/RuvEvaz.h"
#include <QApplication>
#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::recorder;

TEST(HelpWithoutMultimedia, MoviesAndSoundsNameThePackagesToInstall) {
    QTemporaryDir noPlugins;
    // These variables must be set before the guide opens, since GStreamer reads them when it
    // initialises. Both plugin paths point at an empty directory.
    qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", noPlugins.path().toUtf8());
    qputenv("GST_PLUGIN_PATH_1_0", noPlugins.path().toUtf8());
    // A private registry file keeps the plugin cache of the user's own account out of the test.
    qputenv("GST_REGISTRY_1_0", noPlugins.filePath(QStringLiteral("registry.bin")).toUtf8());
    const QString fixture = QStringLiteral(HELP_FIXTURE_DIR);
    help::RuvEvaz* window = openGuide(fixture);
    ASSERT_NE(window, nullptr);

    for (const char* name : {"clip.avi", "tune.wav"}) {
        // The recorder is shared by both rounds, so it is emptied here; otherwise the message from
        // the first file would satisfy the wait for the second.
        recorder().shown.clear();
        recorder().beeps = 0;
        // The files are empty: their extension alone is enough to send them down the movie and
        // sound path.
        QFile file(noPlugins.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        window->LoadHelpFile(file.fileName());
        // The message may arrive after LoadHelpFile returns, so the event loop runs until
        // something is recorded or the time limit passes.
        EXPECT_TRUE(QTest::qWaitFor([] { return !recorder().shown.isEmpty(); }, testing_support::kEventWaitMs)) << name;
        EXPECT_EQ(recorder().shown,
                  QStringList{"Qt Multimedia is required to view this file. Install it FREE from your distribution's "
                              "packages libqt6multimedia6, gstreamer1.0-plugins-base and gstreamer1.0-plugins-good"})
            << name;
        EXPECT_EQ(recorder().beeps, 1) << name;
        // After the failure the window must be left in a consistent state: the third tab in front,
        // the player hidden and the current kind back at HTML.
        EXPECT_EQ(window->findChild<QStackedWidget*>(QStringLiteral("MediaTabs"))->currentIndex(), 2) << name;
        EXPECT_FALSE(window->control(QStringLiteral("AVPlayer"))->isVisible()) << name;
        EXPECT_EQ(window->currentkind, QStringLiteral("HTML")) << name;
    }
}
