#pragma once
// For the program run by a test in a process of its own: each message it shows goes to standard
// output as "message: TEXT", at once, for the test to read.
#include "platform/Messages.h"
#include <cstdio>

namespace testing_support {

class PrintedMessages : public platform::RecordingMessages {
public:
    void msgBox(const QString& text) override {
        std::printf("message: %s\n", text.toUtf8().constData());
        std::fflush(stdout);
    }
};

}  // namespace testing_support
