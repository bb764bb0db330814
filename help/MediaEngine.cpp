#include "MediaEngine.h"
#include <QCoreApplication>
#include <QMediaFormat>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <memory>

namespace help {

MediaEngine& MediaEngine::instance() {
    static QPointer<MediaEngine> engine;
    if (!engine) engine = new MediaEngine(QCoreApplication::instance());
    return *engine;
}

// A quit while the engine starts waits for it: the engine must not be torn down under it.
MediaEngine::~MediaEngine() {
    if (!starter_) return;
    starter_->wait();
    delete starter_;
}

void MediaEngine::whenStarted(QObject* context, std::function<void(bool available)> then) {
    if (state_ == State::Started) {
        then(available_);
        return;
    }
    connect(this, &MediaEngine::started, context, std::move(then), Qt::SingleShotConnection);
    if (state_ == State::NotStarted) start();
}

void MediaEngine::start() {
    state_ = State::Starting;
    // Written on the thread and read once it has finished, through an ordering ThreadSanitizer
    // sees: the finished signal crosses threads inside Qt, which it does not.
    auto available = std::make_shared<std::atomic<bool>>(false);
    // Asked of the formats rather than of a player: a backend that lacks its plugins decodes
    // nothing, and making a player on it brings the program down. Asking starts the engine.
    // GStreamer's watch for cameras coming and going stays with this thread and ends with it:
    // the help viewer uses no camera. Sound outputs are watched from the GUI thread.
    starter_ = QThread::create(
        [available] {
            available->store(!QMediaFormat().supportedFileFormats(QMediaFormat::Decode).isEmpty(), std::memory_order_release);
        });
    connect(starter_, &QThread::finished, this, [this, available] {
        starter_->deleteLater();
        starter_ = nullptr;
        state_ = State::Started;
        available_ = available->load(std::memory_order_acquire);
        emit started(available_);
    });
    starter_->start();
}

}  // namespace help
