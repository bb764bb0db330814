#pragma once
// The player panel's movie and sound player: a movie's picture above a small controller
// (play/pause and position), a sound's controller alone. Built on Qt Multimedia, whose
// objects it makes with the first file it opens, once the media engine has started.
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

    // Whether the system has a sound output to play sounds on.
    static bool soundOutputAvailable();

    // Loads a movie (`expectPicture`) or a sound. A movie's natural size arrives through
    // naturalSizeKnown; a file that cannot be played, or a movie without a picture,
    // stops and reports failed, once per file.
    void open(const QString& path, bool expectPicture);
    void play();
    void stop();
    // Holds nothing any more: its controls play nothing.
    void clear();

signals:
    void naturalSizeKnown(QSize size);
    void failed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ensurePlayer();
    void layoutParts();
    void fail();

    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audio_ = nullptr;
    QVideoWidget* video_ = nullptr;
    QToolButton* playButton_ = nullptr;
    QSlider* position_ = nullptr;
    bool expectPicture_ = false;
    bool sizeReported_ = false;
    bool failed_ = false;
};

}  // namespace help
