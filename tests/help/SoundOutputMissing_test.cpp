// Its own program: the media backend looks for sound outputs once per process, and here it must
// find none, as on a system without a sound device or sound server.
#include "OpenGuide.h"
#include "SilentWave.h"
#include "TestEnvironment.h"
#include "Waits.h"
#include "help/MoviePlayer.h"
#include "help/RuvEvaz.h"
#include <QApplication>
#include <QFile>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using testing_support::recorder;

TEST(HelpWithoutSoundOutput, ASoundSaysThatNothingCanPlayIt) {
    QTemporaryDir noServer;
    qputenv("PULSE_SERVER", QFile::encodeName(noServer.filePath(QStringLiteral("none"))));
    if (help::MoviePlayer::soundOutputAvailable()) GTEST_SKIP() << "this system has a sound device of its own";
    QTemporaryDir folder;
    for (const auto& [name, content] : {std::pair{"001-Introduction.html", QByteArray("<body>Start")},
                                        std::pair{"002-Bell.wav", silentWave()}}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    help::RuvEvaz* window = openGuide(folder.path());
    ASSERT_NE(window, nullptr);

    auto* contents = window->findChild<QTreeWidget*>(QStringLiteral("HelpList"));
    QTreeWidgetItem* bell = contents->topLevelItem(1);
    ASSERT_EQ(bell->text(0), QStringLiteral("Bell.wav"));
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, contents->visualItemRect(bell).center());
    // A player that tried the file would report it only some time later.
    EXPECT_TRUE(QTest::qWaitFor([] { return !recorder().shown.isEmpty(); }, testing_support::kEventWaitMs));
    EXPECT_EQ(recorder().shown,
              QStringList{"No sound output is available on this computer, so this sound cannot be played."});
    EXPECT_EQ(recorder().beeps, 1);
    EXPECT_EQ(window->currentkind, QStringLiteral("AUDIO"));
    EXPECT_EQ(window->findChild<QStackedWidget*>(QStringLiteral("MediaTabs"))->currentIndex(), 2);
    EXPECT_TRUE(window->control(QStringLiteral("AVPlayer"))->findChild<QSlider*>()->isVisible());
}
