// Pictures on the picture panel, movies and sounds on the player panel, fitted to the
// page area and fitted again when it changes size.
#include "HelpCanvases.h"
#include "MediaEngine.h"
#include "MediaFit.h"
#include "MoviePlayer.h"
#include "RuvEvaz.h"
#include "platform/Messages.h"
#include <QImageReader>
#include <QStackedWidget>

namespace help {
namespace {

const char* const kMultimediaMissingText =
    "Qt Multimedia is required to view this file. Install it FREE from your distribution's packages "
    "libqt6multimedia6, gstreamer1.0-plugins-base and gstreamer1.0-plugins-good";

const char* const kNoSoundOutputText = "No sound output is available on this computer, so this sound cannot be played.";

}  // namespace

void RuvEvaz::mediaFailed() {
    reportUnopenable();
}

// The player panel is on show while the engine starts.
void RuvEvaz::whenMediaStarted(std::function<void()> show) {
    const int request = mediaRequest_;
    MediaEngine::instance().whenStarted(this, [this, request, show = std::move(show)](bool available) {
        if (request != mediaRequest_) return;
        if (available) {
            show();
            return;
        }
        platform::Beep();
        platform::MsgBox(QString::fromLatin1(kMultimediaMissingText));
    });
}

void RuvEvaz::DisplayImage(const QString& item) {
    mediaTabs()->setCurrentIndex(1);
    currentkind = QStringLiteral("IMAGE");
    QImageReader reader(item);
    reader.setAutoTransform(true);
    helppic = reader.read();
    if (helppic.isNull() || helppic.width() == 0 || helppic.height() == 0 || !fitPicture()) mediaFailed();
}

// Scales the picture into the canvas at its top-left corner. False when the scaled
// picture cannot be made; the earlier backdrop then stays.
bool RuvEvaz::fitPicture() {
    const MediaFit fit = fitInto(rectOf(QStringLiteral("ImageCanvas")).size(), helppic.size());
    scalefactor = fit.scale;
    newX = fit.size.width();
    newY = fit.size.height();
    const QImage scaled = helppic.scaled(newX, newY, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull()) return false;
    canvas(QStringLiteral("ImageCanvas"))->setBackdrop(scaled);
    return true;
}

void RuvEvaz::DisplayVideo(const QString& item) {
    mediaTabs()->setCurrentIndex(2);
    whenMediaStarted([this, item] {
        currentkind = QStringLiteral("VIDEO");
        QRect& player = rectOf(QStringLiteral("AVPlayer"));
        player.moveTop(23);
        applyPlacements();
        avPlayer()->setVisible(true);
        vid = QSize();
        avPlayer()->open(item, true);
        avPlayer()->play();
    });
}

void RuvEvaz::fitMovie() {
    if (vid.isEmpty()) return;
    const MediaFit fit = fitInto(rectOf(QStringLiteral("ImageCanvas")).size(), vid);
    scalefactor = fit.scale;
    QRect& player = rectOf(QStringLiteral("AVPlayer"));
    player.setWidth(fit.size.width());
    player.setHeight(int(vid.height() * fit.scale + 15.0));
    applyPlacements();
}

void RuvEvaz::DisplayAudio(const QString& item) {
    mediaTabs()->setCurrentIndex(2);
    whenMediaStarted([this, item] {
        currentkind = QStringLiteral("AUDIO");
        placeSoundPlayer();
        // With nowhere to play it, the player fails on the file and would call it invalid.
        if (!MoviePlayer::soundOutputAvailable()) {
            avPlayer()->clear();
            platform::Beep();
            platform::MsgBox(QString::fromLatin1(kNoSoundOutputText));
            return;
        }
        avPlayer()->open(item, false);
        avPlayer()->play();
    });
}

// A sound's player sits lower than a movie's, ten pixels narrower than the page area,
// and is only as tall as its controls.
void RuvEvaz::placeSoundPlayer() {
    QRect& player = rectOf(QStringLiteral("AVPlayer"));
    player.moveTop(142);
    player.setWidth(rectOf(QStringLiteral("ImageCanvas")).width() - 10);
    player.setHeight(MoviePlayer::kControllerHeight);
    applyPlacements();
    avPlayer()->setVisible(true);
}

void RuvEvaz::RefitMedia() {
    const int panel = mediaTabs()->currentIndex();
    if (panel == 2 && currentkind == QLatin1String("VIDEO")) {
        if (vid.isEmpty()) return;
        rectOf(QStringLiteral("AVPlayer")).moveTop(23);
        avPlayer()->setVisible(true);
        fitMovie();
    } else if (panel == 2 && currentkind == QLatin1String("AUDIO")) {
        placeSoundPlayer();
    } else if (panel == 1 && currentkind == QLatin1String("IMAGE") && !helppic.isNull()) {
        fitPicture();
    }
}

}  // namespace help
