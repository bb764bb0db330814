#include "EachTestHangLimit.h"
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace testing_support {

namespace {

// Written before the alarm is set, read only by its handler, which may run on any thread.
char hungText[1024];
size_t hungLength = 0;

void endHungTest(int) {
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, hungText, hungLength);
    ::_exit(1);
}

}  // namespace

EachTestHangLimit::EachTestHangLimit(unsigned seconds) : seconds_(seconds) {
    struct sigaction action {};
    action.sa_handler = endHungTest;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, nullptr);
}

void EachTestHangLimit::OnTestStart(const ::testing::TestInfo& test) {
    const int length = std::snprintf(hungText, sizeof hungText,
                                     "[  FAILED  ] %s.%s hung: it did not end within %u s, and the test process ends "
                                     "here\n",
                                     test.test_suite_name(), test.name(), seconds_);
    hungLength = length < 0 ? 0 : std::min(size_t(length), sizeof hungText - 1);
    ::alarm(seconds_);
}

void EachTestHangLimit::OnTestEnd(const ::testing::TestInfo&) { ::alarm(0); }

}  // namespace testing_support
