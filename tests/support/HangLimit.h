#pragma once
// For a test whose fault would be a hang (a read that waits on a FIFO for ever): the test
// process dies after `seconds` instead of waiting for the suite's own time-out. The default is
// far above the slowest run, under a sanitizer with every CPU busy.
#include <unistd.h>

namespace testing_support {

class HangLimit {
public:
    explicit HangLimit(unsigned seconds = 90) { ::alarm(seconds); }
    ~HangLimit() { ::alarm(0); }
    HangLimit(const HangLimit&) = delete;
    HangLimit& operator=(const HangLimit&) = delete;
};

}  // namespace testing_support
