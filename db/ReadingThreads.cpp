#include "db/ReadingThreads.h"
#include "platform/FreedMemory.h"
#include <QCoreApplication>
#include <QThread>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace db {

namespace {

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
            readers_.push_back(std::make_unique<Reader>());
            Reader* started = readers_.back().get();
            started->read = std::move(read);
            started->thread.reset(QThread::create([this, started] { serve(*started); }));
            started->thread->setObjectName(QStringLiteral("reader"));
            started->thread->start();
            return;
        }
        Reader* next = idle_.back();
        idle_.pop_back();
        next->read = std::move(read);
        next->wake.notify_one();
    }

private:
    struct Reader {
        std::unique_ptr<QThread> thread;
        std::condition_variable wake;
        Reading read;
    };

    void serve(Reader& reader) {
        std::unique_lock lock(mutex);
        for (;;) {
            reader.wake.wait(lock, [&] { return stopping_ || reader.read; });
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
            // The C library keeps what a reading freed in its thread's own arena, where the next
            // reading seldom needs all of it: once no reading runs, it goes back to the system.
            if (idle_.size() == readers_.size()) {
                lock.unlock();
                platform::returnFreedMemory();
                lock.lock();
            }
        }
    }

    std::vector<std::unique_ptr<Reader>> readers_;
    std::vector<Reader*> idle_;  // the one idle last at the back
    bool stopping_ = false;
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

}  // namespace

void runOnReadingThread(Reading read) {
    const std::lock_guard lock(mutex);
    if (!threads) {
        threads = new ReadingThreads;
        qAddPostRoutine(endThreads);
    }
    threads->run(std::move(read));
}

}  // namespace db
