#pragma once
// A reading apart (ReadingApart.h) whose result is handed to the event thread once it is read
// (platform/threads/HandBack.h), while the window that asked for it goes on answering: the rest
// of a long list, a report's total. The window may take it at once instead, waiting for it
// (finish), or give it up (stop): the reading then ends at its next look at `stopped`.
#include "db/ReadingApart.h"
#include "platform/threads/HandBack.h"
#include <QPointer>
#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace db {

// Thrown by a reading that saw `stopped` set.
struct ReadingStopped {};

template <class Result> class ReadingLater {
public:
    ReadingLater() = default;
    // Starts `read(connection, stopped)` on a reading thread, through a connection of its own, or
    // `read(stopped)` where the reading brings its own; once it has read, `then` takes the result
    // on the event thread while `context` lives. A reading that failed hands nothing over:
    // `failed`, where given, is told instead, with what it threw.
    using Failed = std::function<void(std::exception_ptr)>;
    template <class Read>
    ReadingLater(QObject* context, Read read, std::function<void(Result)> then, Failed failed = {});
    ~ReadingLater() { stop(); }
    ReadingLater(ReadingLater&&) noexcept = default;
    ReadingLater& operator=(ReadingLater&& other) noexcept {
        stop();
        state_ = std::move(other.state_);
        return *this;
    }

    // On the event thread: waits for the reading and hands it over now, unless it was already.
    void finish() {
        // Held here: what takes the result may start another reading in this one's place.
        if (const std::shared_ptr<State> state = state_; state && !state->done) handOver(*state);
    }
    // On the event thread: hands the reading over now where it ends within `wait`; one that takes
    // longer is handed over as it ends, as ever.
    void finishWithin(std::chrono::milliseconds wait) {
        if (const std::shared_ptr<State> state = state_;
            state && !state->done && state->result.wait_for(wait) == std::future_status::ready)
            handOver(*state);
    }
    // Nothing is handed over any more, and the reading gives up.
    void stop() {
        if (!state_) return;
        state_->done = true;
        state_->stopped->store(true, std::memory_order_relaxed);
    }
    // Read and not handed over yet.
    bool waiting() const { return state_ && !state_->done; }

private:
    struct State {
        QPointer<QObject> context;
        std::function<void(Result)> then;
        Failed failed;
        std::future<Result> result;
        std::shared_ptr<std::atomic<bool>> stopped = std::make_shared<std::atomic<bool>>(false);
        bool done = false;
    };

    static void handOver(State& state) {
        state.done = true;
        if (!state.context) return;
        std::optional<Result> read;
        try {
            read.emplace(state.result.get());
        } catch (...) {
            if (state.failed) state.failed(std::current_exception());
            return;
        }
        state.then(std::move(*read));
    }

    std::shared_ptr<State> state_;
};

template <class Result>
template <class Read>
ReadingLater<Result>::ReadingLater(QObject* context, Read read, std::function<void(Result)> then, Failed failed)
    : state_(std::make_shared<State>()) {
    state_->context = context;
    state_->then = std::move(then);
    state_->failed = std::move(failed);
    // The reading thread holds the state weakly: the window's side alone lets go of it, on the
    // event thread.
    const std::weak_ptr<State> weak = state_;
    platform::HandBack& handBack = platform::HandBack::onWindowThread();
    auto handedBack = [weak, &handBack] {
        handBack.post([weak] {
            if (const std::shared_ptr<State> state = weak.lock(); state && !state->done) handOver(*state);
        });
    };
    if constexpr (std::is_invocable_v<Read&, const std::atomic<bool>&>)
        state_->result = runApart([read = std::move(read), stopped = state_->stopped] { return read(*stopped); },
                                  std::move(handedBack));
    else
        state_->result = readApart(
            [read = std::move(read), stopped = state_->stopped](Connection& connection) { return read(connection, *stopped); },
            std::move(handedBack));
}

}  // namespace db
