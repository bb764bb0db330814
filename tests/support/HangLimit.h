#pragma once
// For a test whose fault would be a hang (a read that waits on a FIFO for ever): the test
// process dies after `seconds` instead of waiting for the suite's own time-out. The default is
// what that time-out leaves once the process has started and before it ends: the build's limit,
// set for its slowest tests with every CPU busy (a sanitizer build's is longer).
#include <unistd.h>

namespace testing_support {

// The seconds a test may take in this build, its process's start and end aside.
unsigned testHangSeconds();

class HangLimit {
public:
    explicit HangLimit(unsigned seconds = testHangSeconds()) { ::alarm(seconds); }
    ~HangLimit() { ::alarm(0); }
    HangLimit(const HangLimit&) = delete;
    HangLimit& operator=(const HangLimit&) = delete;
};

}  // namespace testing_support
