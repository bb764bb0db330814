#pragma once
// The player panel's movie and sound player: a video picture above a small controller
// (play/pause and position). Built on Qt Multimedia.
#include <QSize>
#include <QWidget>

class QAudioOutput;
class QMediaPlayer;
class QSlider;
class QToolButton;
class QVideoWidget;

namespace help {

class MoviePlayer : public QWidget {
    Q_OBJECT
public:
    static constexpr int kControllerHeight = 15;

    explicit MoviePlayer(QWidget* parent = nullptr);

    // Whether movies and sounds can be played on this system (asked once per run).
    static bool multimediaAvailable();

    // Loads a movie or sound; its natural size arrives through naturalSizeKnown, a file
    // that cannot be played through failed.
    void open(const QString& path);
    void play();
    void stop();

signals:
    void naturalSizeKnown(QSize size);
    void failed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ensurePlayer();
    void layoutParts();

    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audio_ = nullptr;
    QVideoWidget* video_ = nullptr;
    QToolButton* playButton_ = nullptr;
    QSlider* position_ = nullptr;
    bool sizeReported_ = false;
};

}  // namespace help
