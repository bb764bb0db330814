#include "db/ReadingThreads.h"
#include "platform/FreedMemory.h"
#include "platform/threads/ServingThread.h"
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace db {

namespace {

using Clock = std::chrono::steady_clock;
using platform::ServingThread;

// Guards the threads below and every hand-over to them.
std::mutex mutex;

class ReadingThreads {
public:
    // With the mutex held.
    void run(Reading read) {
        ServingThread* reader = nullptr;
        if (idle_.empty()) {
            reader = start();
        } else {
            reader = idle_.back();
            idle_.pop_back();
            // A watch on this thread gives way to the reading.
            quiet_.notify_all();
        }
        reader->add([this, reader, read = std::move(read)]() mutable { serve(*reader, std::move(read)); });
    }

    // With the mutex held.
    std::shared_future<void> returnWhenQuiet() {
        // A thread keeps the watch, though nothing was read yet.
        if (readers_.empty()) idle_.push_back(start());
        startQuietSpell();
        return returned_;
    }

private:
    // With the mutex held: a thread more, busy.
    ServingThread* start() {
        readers_.push_back(std::make_unique<ServingThread>(QStringLiteral("reader"), [this] {
            const std::lock_guard lock(mutex);
            quiet_.notify_all();
        }));
        return readers_.back().get();
    }

    bool noneReads() const { return idle_.size() == readers_.size(); }

    // With the mutex held: the memory goes back once the quiet spell from now has passed. The
    // thread idle last keeps the watch while none reads: a reading asked for goes to it.
    void startQuietSpell() {
        if (!returning_) {
            returning_.emplace();
            returned_ = returning_->get_future().share();
        }
        quietFrom_ = Clock::now();
        if (watching_) {
            quiet_.notify_all();
            return;
        }
        if (!noneReads()) return;
        watching_ = true;
        ServingThread* watcher = idle_.back();
        watcher->add([this, watcher] { watch(*watcher); });
    }

    // On the thread idle last, until a reading is asked for or the thread ends: freed memory goes
    // back each time a quiet spell asked for has passed. The thread stays idle meanwhile, so that
    // a reading asked for while the memory goes back comes to it once it is back.
    void watch(const ServingThread& watcher) {
        std::unique_lock lock(mutex);
        while (returning_ && noneReads() && !watcher.isEnding()) {
            const Clock::time_point quietUntil = quietFrom_ + kQuietSpell;
            if (Clock::now() < quietUntil) {
                quiet_.wait_until(lock, quietUntil);
                continue;
            }
            std::promise<void> returning = std::move(*returning_);
            returning_.reset();
            lock.unlock();
            platform::returnFreedMemory();
            returning.set_value();
            lock.lock();
        }
        watching_ = false;
    }

    void serve(ServingThread& reader, Reading read) {
        std::function<void()> handOver = read();
        // What the reading captured goes here, on its own thread.
        read = nullptr;
        std::unique_lock lock(mutex);
        // Free before the result is handed over, so that a reading asked for once it is in
        // finds this thread free.
        idle_.push_back(&reader);
        lock.unlock();
        handOver();
        handOver = nullptr;
        lock.lock();
        if (noneReads()) startQuietSpell();
    }

    std::vector<std::unique_ptr<ServingThread>> readers_;
    std::vector<ServingThread*> idle_;  // the one idle last at the back
    // Wakes the watch: a reading was asked for, the quiet spell starts again, or its thread ends.
    std::condition_variable quiet_;
    bool watching_ = false;
    // Set while freed memory is to go back: when, and how its askers learn that it went.
    std::optional<std::promise<void>> returning_;
    std::shared_future<void> returned_;
    Clock::time_point quietFrom_;
};

// With the mutex held. Its threads end with the application (ServingThread.h); it is never
// destroyed, so that a reading asked for after that is dropped rather than found no threads.
ReadingThreads& readingThreads() {
    static ReadingThreads* const threads = new ReadingThreads;
    return *threads;
}

}  // namespace

void runOnReadingThread(Reading read) {
    const std::lock_guard lock(mutex);
    readingThreads().run(std::move(read));
}

std::shared_future<void> returnFreedMemoryWhenQuiet() {
    const std::lock_guard lock(mutex);
    return readingThreads().returnWhenQuiet();
}

}  // namespace db
