// Work handed back to the window thread of an application that ends before running it, and work
// handed back while no application runs: each says "dropped ..." as it is let go, and none runs
// under the application that follows.
#include "platform/threads/HandBack.h"
#include <QCoreApplication>
#include <cstdio>
#include <memory>

namespace {

void say(const char* text) {
    std::puts(text);
    std::fflush(stdout);
}

class SaysWhenDropped {
public:
    explicit SaysWhenDropped(const char* text) : text_(text) {}
    ~SaysWhenDropped() { say(text_); }

private:
    const char* text_;
};

std::function<void()> work(const char* ran, const char* dropped) {
    return [ran, whenDropped = std::make_shared<SaysWhenDropped>(dropped)] { say(ran); };
}

// Runs the event loop until `work` has run.
void runHandedBack(platform::HandBack& handBack, const char* text) {
    bool ran = false;
    handBack.post([&ran, text] {
        say(text);
        ran = true;
    });
    while (!ran) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

int main(int argc, char** argv) {
    platform::HandBack* handBack = nullptr;
    {
        QCoreApplication first(argc, argv);
        handBack = &platform::HandBack::onWindowThread();
        runHandedBack(*handBack, "ran under the first");
        handBack->post(work("ran after the first ended", "dropped as the first ended"));
    }
    handBack->post(work("ran after no application", "dropped while no application ran"));
    QCoreApplication second(argc, argv);
    runHandedBack(platform::HandBack::onWindowThread(), "ran under the second");
    return 0;
}
