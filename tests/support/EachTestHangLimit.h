#pragma once
// For a test executable whose faults would be hangs (a wait the code under test never ends):
// each test has a limit of its own, and a test past it ends the process with a failure that
// names it, instead of the whole run waiting for the suite's own time-out and saying only that
// the process took too long. The limit is an alarm: no test of such an executable sets one of
// its own (HangLimit.h). It is what ctest's time-out for a test leaves once the process has
// started and before it ends (HangLimit.h's testHangSeconds()), so that ctest never ends a process
// before these can say what still runs.
#include "HangLimit.h"
#include <gtest/gtest.h>

namespace testing_support {

class EachTestHangLimit : public ::testing::EmptyTestEventListener {
public:
    EachTestHangLimit();
    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;
    // What ends the process after its summary (its threads ending with the application, the
    // folders removed) has a limit too; past it, the threads still running are named, with the
    // processes they started, and the process ends with a failure.
    void OnTestProgramEnd(const ::testing::UnitTest& unit) override;
    static constexpr unsigned kEndSeconds = 20;
    // What a process takes to start before its test, its private print server among it, at most.
    static constexpr unsigned kStartSeconds = 25;

private:
    unsigned seconds_;
};

}  // namespace testing_support
