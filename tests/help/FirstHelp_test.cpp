// Its own program: the media engine starts once per process, and here it must not have started
// before the help window opens. The cache is as fresh as a new user's, so GStreamer writes its
// plugin registry there when the engine starts; it does so seconds later, on the engine's thread,
// so what shows the engine started at once is that it was asked to and that Qt loaded its media
// plugin.
#include "OpenGuide.h"
#include "TestEnvironment.h"
#include "TestMovie.h"
#include "Waits.h"
#include "help/MediaEngine.h"
#include "help/RuvEvaz.h"
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QVideoWidget>
#include <gtest/gtest.h>

using testing_support::recorder;

namespace {

// Qt Multimedia loads its backend, GStreamer's or FFmpeg's, as the engine starts.
bool mediaPluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/plugins/multimedia/");
}

}  // namespace

TEST(HelpFirstStart, PagesTextsAndPicturesLeaveTheMediaEngineAloneAndAMovieStillPlays) {
    QTemporaryDir folder;
    // Made before the fresh cache: GStreamer's tools write a registry of their own.
    ASSERT_FALSE(makeMovie(folder.filePath(QStringLiteral("004-Clip.avi"))).isEmpty()) << "gst-launch-1.0 could not make the movie";
    ASSERT_TRUE(QFile::copy(QStringLiteral(HELP_FIXTURE_DIR "/images/dot.gif"), folder.filePath(QStringLiteral("003-Dot.gif"))));
    for (const auto& [name, content] : {std::pair{"001-Introduction.html", "<body>Start"}, std::pair{"002-Notes.txt", "Notes"}}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    const QString registry = cache.filePath(QStringLiteral("gstreamer-1.0"));

    help::RuvEvaz* window = openGuide(folder.path());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, testing_support::kEventWaitMs));
    auto* contents = window->findChild<QTreeWidget*>(QStringLiteral("HelpList"));
    const auto click = [contents](int row) {
        QTreeWidgetItem* item = contents->topLevelItem(row);
        QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, contents->visualItemRect(item).center());
    };
    for (const auto& [row, kind] : {std::pair{1, "TEXT"}, std::pair{2, "IMAGE"}, std::pair{0, "HTML"}}) {
        click(row);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->currentkind, QString::fromLatin1(kind));
        EXPECT_FALSE(help::MediaEngine::instance().asked()) << kind;
        EXPECT_FALSE(mediaPluginLoaded()) << kind;
        EXPECT_TRUE(window->findChildren<QMediaPlayer*>().isEmpty()) << kind;
        EXPECT_TRUE(window->findChildren<QVideoWidget*>().isEmpty()) << kind;
    }

    click(3);
    // The click returns before the engine has started: the window answers meanwhile.
    EXPECT_EQ(window->currentkind, QStringLiteral("HTML"));
    QWidget* player = window->control(QStringLiteral("AVPlayer"));
    auto* position = player->findChild<QSlider*>(QStringLiteral("AVPlayerPosition"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return player->size() == QSize(160, 135) && position->value() > 0; },
                                testing_support::kEventWaitMs))
        << player->width() << "x" << player->height() << " at " << position->value();
    EXPECT_EQ(window->currentkind, QStringLiteral("VIDEO"));
    EXPECT_TRUE(player->findChild<QVideoWidget*>()->isVisible());
    EXPECT_TRUE(mediaPluginLoaded());
    EXPECT_TRUE(QFileInfo::exists(registry));
    EXPECT_TRUE(recorder().shown.isEmpty()) << recorder().shown.join(QLatin1Char('|')).toStdString();
}
