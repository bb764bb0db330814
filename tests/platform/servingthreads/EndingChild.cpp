// An application's end with two serving threads, the second started by the first one's work as the
// print worker starts the thread that withdraws late print jobs. As the first ends, its last work
// hands work on to the second, which prints "handed on as the first ended" when it runs it. Work
// handed once the application has ended its threads prints "dropped" as it is let go unrun.
#include "platform/threads/ServingThread.h"
#include <QCoreApplication>
#include <condition_variable>
#include <cstdio>
#include <future>
#include <memory>
#include <mutex>

namespace {

std::mutex mutex;
std::condition_variable firstEnds;

platform::ServingThread& first() {
    static platform::ServingThread thread(QStringLiteral("first"), [] {
        const std::lock_guard lock(mutex);
        firstEnds.notify_all();
    });
    return thread;
}

platform::ServingThread& second() {
    static platform::ServingThread thread(QStringLiteral("second"));
    return thread;
}

void say(const char* text) {
    std::puts(text);
    std::fflush(stdout);
}

struct SaysWhenDropped {
    ~SaysWhenDropped() { say("dropped"); }
};

}  // namespace

int main(int argc, char** argv) {
    {
        QCoreApplication application(argc, argv);
        std::promise<void> secondStarted;
        first().add([&secondStarted] {
            second();
            secondStarted.set_value();
        });
        first().add([] {
            std::unique_lock lock(mutex);
            firstEnds.wait(lock, [] { return first().isEnding(); });
            lock.unlock();
            second().add([] { say("handed on as the first ended"); });
        });
        // Both run, ready to be ended.
        secondStarted.get_future().wait();
    }
    first().add([dropped = std::make_shared<SaysWhenDropped>()] { say("ran after the end"); });
    return 0;
}
