#include "MoviePlayer.h"
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVideoSink>
#include <QVideoWidget>

namespace help {

MoviePlayer::MoviePlayer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AVPlayer"));
    playButton_ = new QToolButton(this);
    playButton_->setObjectName(QStringLiteral("AVPlayerPlay"));
    playButton_->setAutoRaise(true);
    playButton_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    position_ = new QSlider(Qt::Horizontal, this);
    position_->setObjectName(QStringLiteral("AVPlayerPosition"));
    connect(playButton_, &QToolButton::clicked, this, [this] {
        if (!player_) return;
        if (player_->playbackState() == QMediaPlayer::PlayingState) player_->pause();
        else player_->play();
    });
    connect(position_, &QSlider::sliderMoved, this, [this](int value) {
        if (player_) player_->setPosition(value);
    });
    layoutParts();
}

bool MoviePlayer::soundOutputAvailable() { return !QMediaDevices::audioOutputs().isEmpty(); }

// The picture and the player are made with the first movie or sound, so that a help window
// that shows neither never starts the media engine.
void MoviePlayer::ensurePlayer() {
    if (player_) return;
    video_ = new QVideoWidget(this);
    // Queued: the sink announces a new size while it holds its own lock, and asking it
    // for that size from inside the announcement would wait for that lock for ever.
    connect(
        video_->videoSink(), &QVideoSink::videoSizeChanged, this,
        [this] {
            const QSize size = video_->videoSink()->videoSize();
            if (sizeReported_ || size.isEmpty()) return;
            sizeReported_ = true;
            emit naturalSizeKnown(size);
        },
        Qt::QueuedConnection);
    layoutParts();
    player_ = new QMediaPlayer(this);
    // Without a sound device only pictures play: an audio output with no device to write
    // to brings the media backend down.
    if (soundOutputAvailable()) {
        audio_ = new QAudioOutput(this);
        player_->setAudioOutput(audio_);
    }
    player_->setVideoOutput(video_);
    connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError) fail();
    });
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        // A movie without a picture has no size to fit: it fails like one that cannot be read.
        const bool streamsKnown = status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia;
        if (status == QMediaPlayer::InvalidMedia || (streamsKnown && expectPicture_ && !player_->hasVideo())) fail();
    });
    connect(player_, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
        position_->setRange(0, int(duration));
    });
    connect(player_, &QMediaPlayer::positionChanged, this, [this](qint64 position) {
        if (!position_->isSliderDown()) position_->setValue(int(position));
    });
    connect(player_, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        playButton_->setIcon(style()->standardIcon(state == QMediaPlayer::PlayingState ? QStyle::SP_MediaPause
                                                                                        : QStyle::SP_MediaPlay));
    });
}

void MoviePlayer::open(const QString& path, bool expectPicture) {
    ensurePlayer();
    expectPicture_ = expectPicture;
    // A sound has no picture: only its controls show.
    video_->setVisible(expectPicture);
    sizeReported_ = false;
    failed_ = false;
    player_->setSource(QUrl::fromLocalFile(path));
}

// Reported once per file, and the file stops, so a movie without a picture plays no sound.
void MoviePlayer::fail() {
    if (failed_) return;
    failed_ = true;
    sizeReported_ = true;
    player_->stop();
    emit failed();
}

void MoviePlayer::play() {
    if (player_) player_->play();
}

void MoviePlayer::stop() {
    if (player_) player_->stop();
}

void MoviePlayer::clear() {
    if (!player_) return;
    player_->setSource(QUrl());
    video_->setVisible(false);
}

void MoviePlayer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutParts();
}

void MoviePlayer::layoutParts() {
    const int videoHeight = std::max(0, height() - kControllerHeight);
    if (video_) video_->setGeometry(0, 0, width(), videoHeight);
    playButton_->setGeometry(0, videoHeight, kControllerHeight + 5, kControllerHeight);
    position_->setGeometry(kControllerHeight + 7, videoHeight, std::max(0, width() - kControllerHeight - 9),
                           kControllerHeight);
}

}  // namespace help
