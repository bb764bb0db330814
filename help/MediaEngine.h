#pragma once
// The media engine (Qt Multimedia over GStreamer) starts once per run, when a movie or a
// sound is first shown, never with the help window: its first start for a user scans
// GStreamer's plugins into the user's cache, a second or more. It starts on a thread of its
// own, so the windows go on answering meanwhile; the players are made on the GUI thread after.
#include <QObject>
#include <functional>

class QThread;

namespace help {

class MediaEngine : public QObject {
    Q_OBJECT
public:
    static MediaEngine& instance();
    ~MediaEngine() override;

    // Runs `then` on the GUI thread once the engine has started, at once when it has, but
    // not once `context` is gone. `available`: the engine can play movies and sounds.
    void whenStarted(QObject* context, std::function<void(bool available)> then);
    // Whether anything has asked the engine to start yet.
    bool asked() const { return state_ != State::NotStarted; }

signals:
    void started(bool available);

private:
    using QObject::QObject;
    void start();

    enum class State { NotStarted, Starting, Started };
    State state_ = State::NotStarted;
    bool available_ = false;
    QThread* starter_ = nullptr;
};

}  // namespace help
