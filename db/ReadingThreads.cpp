#include "db/ReadingThreads.h"
#include "platform/FreedMemory.h"
#include <QCoreApplication>
#include <QThread>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace db {

namespace {

using Clock = std::chrono::steady_clock;

// Guards the threads below and every hand-over to them.
std::mutex mutex;

class ReadingThreads {
public:
    ~ReadingThreads() {
        {
            const std::lock_guard lock(mutex);
            stopping_ = true;
        }
        for (const std::unique_ptr<Reader>& reader : readers_) reader->wake.notify_one();
        for (const std::unique_ptr<Reader>& reader : readers_) reader->thread->wait();
        // QThread::wait() joins through Qt's own wait condition, which ThreadSanitizer does not
        // see; each reader's last unlock, taken here, shows that it is done with the members.
        const std::lock_guard lock(mutex);
    }

    // With the mutex held.
    void run(Reading read) {
        if (idle_.empty()) {
            start(std::move(read));
            return;
        }
        Reader* next = idle_.back();
        idle_.pop_back();
        next->read = std::move(read);
        next->wake.notify_one();
    }

    // With the mutex held.
    std::shared_future<void> returnWhenQuiet() {
        // A thread keeps the watch, though nothing was read yet.
        if (readers_.empty()) start(nullptr);
        startQuietSpell();
        return returned_;
    }

private:
    struct Reader {
        std::unique_ptr<QThread> thread;
        std::condition_variable wake;
        Reading read;
    };

    // With the mutex held; without a reading the thread starts idle.
    void start(Reading read) {
        readers_.push_back(std::make_unique<Reader>());
        Reader* started = readers_.back().get();
        started->read = std::move(read);
        if (!started->read) idle_.push_back(started);
        started->thread.reset(QThread::create([this, started] { serve(*started); }));
        started->thread->setObjectName(QStringLiteral("reader"));
        started->thread->start();
    }

    bool noneReads() const { return idle_.size() == readers_.size(); }

    // With the mutex held: the memory goes back once the quiet spell from now has passed.
    void startQuietSpell() {
        if (!returning_) {
            returning_.emplace();
            returned_ = returning_->get_future().share();
        }
        quietFrom_ = Clock::now();
        if (noneReads()) idle_.back()->wake.notify_one();
    }

    // The thread idle last keeps the watch while none reads: a reading asked for goes to it.
    bool watching(const Reader& reader) const { return returning_ && noneReads() && idle_.back() == &reader; }

    // With the mutex held, until the thread has a reading or stops (true), or the quiet spell it
    // watched has passed (false).
    bool awaitReading(Reader& reader, std::unique_lock<std::mutex>& lock) {
        while (!stopping_ && !reader.read) {
            if (!watching(reader)) {
                reader.wake.wait(lock);
                continue;
            }
            const Clock::time_point quietUntil = quietFrom_ + kQuietSpell;
            if (Clock::now() >= quietUntil) return false;
            reader.wake.wait_until(lock, quietUntil);
        }
        return true;
    }

    // With the mutex held; the thread stays idle, so that a reading asked for meanwhile comes to
    // it once the memory is back.
    void returnFreedMemory(std::unique_lock<std::mutex>& lock) {
        std::promise<void> returning = std::move(*returning_);
        returning_.reset();
        lock.unlock();
        platform::returnFreedMemory();
        returning.set_value();
        lock.lock();
    }

    void serve(Reader& reader) {
        std::unique_lock lock(mutex);
        for (;;) {
            if (!awaitReading(reader, lock)) {
                returnFreedMemory(lock);
                continue;
            }
            if (!reader.read) return;
            Reading read = std::move(reader.read);
            reader.read = nullptr;
            lock.unlock();
            std::function<void()> handOver = read();
            // What the reading captured goes here, on its own thread.
            read = nullptr;
            lock.lock();
            // Free before the result is handed over, so that a reading asked for once it is in
            // finds this thread free.
            idle_.push_back(&reader);
            lock.unlock();
            handOver();
            handOver = nullptr;
            lock.lock();
            if (noneReads()) startQuietSpell();
        }
    }

    std::vector<std::unique_ptr<Reader>> readers_;
    std::vector<Reader*> idle_;  // the one idle last at the back
    bool stopping_ = false;
    // Set while freed memory is to go back: when, and how its askers learn that it went.
    std::optional<std::promise<void>> returning_;
    std::shared_future<void> returned_;
    Clock::time_point quietFrom_;
};

ReadingThreads* threads = nullptr;

void endThreads() {
    ReadingThreads* ending = nullptr;
    {
        const std::lock_guard lock(mutex);
        std::swap(ending, threads);
    }
    delete ending;
}

// With the mutex held.
ReadingThreads& readingThreads() {
    if (!threads) {
        threads = new ReadingThreads;
        qAddPostRoutine(endThreads);
    }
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
