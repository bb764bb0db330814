#include "EachTestHangLimit.h"
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testing_support {

namespace {

// Written before the alarm is set, read only by its handler, which may run on any thread.
char hungText[1024];
size_t hungLength = 0;
// After the last test: the handler also names what still runs.
volatile sig_atomic_t afterTheTests = 0;

void say(const char* text, size_t length) {
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text, length);
}
void say(const char* text) { say(text, std::strlen(text)); }

// The contents of a small file of /proc, with raw calls only: the handler may interrupt malloc.
void sayFile(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    char bytes[512];
    const ssize_t got = ::read(fd, bytes, sizeof bytes);
    ::close(fd);
    for (ssize_t at = 0; at < got; ++at)
        if (bytes[at] == '\n') bytes[at] = ' ';
    if (got > 0) say(bytes, size_t(got));
}

// Each thread of the process by its name, with the processes it started that still run.
void sayWhatStillRuns() {
    const int tasks = ::open("/proc/self/task", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (tasks < 0) return;
    alignas(8) char entries[4096];
    for (;;) {
        const long got = ::syscall(SYS_getdents64, tasks, entries, sizeof entries);
        if (got <= 0) break;
        for (long at = 0; at < got;) {
            // struct linux_dirent64: inode (8), offset (8), length (2), type (1), name.
            unsigned short length = 0;
            std::memcpy(&length, entries + at + 16, sizeof length);
            const char* name = entries + at + 19;
            at += length;
            if (name[0] == '.') continue;
            char path[64];
            say("  thread ");
            say(name);
            say(" ");
            std::snprintf(path, sizeof path, "/proc/self/task/%s/comm", name);
            sayFile(path);
            say("children: ");
            std::snprintf(path, sizeof path, "/proc/self/task/%s/children", name);
            sayFile(path);
            say("\n");
        }
    }
    ::close(tasks);
}

void endHungTest(int) {
    say(hungText, hungLength);
    if (afterTheTests) sayWhatStillRuns();
    ::_exit(1);
}

void takeLength(int length) { hungLength = length < 0 ? 0 : std::min(size_t(length), sizeof hungText - 1); }

}  // namespace

unsigned testHangSeconds() {
    return unsigned(COBALTQUILL_TEST_TIMEOUT) - EachTestHangLimit::kStartSeconds - EachTestHangLimit::kEndSeconds;
}

EachTestHangLimit::EachTestHangLimit() : seconds_(testHangSeconds()) {
    struct sigaction action {};
    action.sa_handler = endHungTest;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, nullptr);
}

void EachTestHangLimit::OnTestStart(const ::testing::TestInfo& test) {
    takeLength(std::snprintf(hungText, sizeof hungText,
                             "[  FAILED  ] %s.%s hung: it did not end within %u s, and the test process ends here\n",
                             test.test_suite_name(), test.name(), seconds_));
    ::alarm(seconds_);
}

void EachTestHangLimit::OnTestEnd(const ::testing::TestInfo&) { ::alarm(0); }

void EachTestHangLimit::OnTestProgramEnd(const ::testing::UnitTest&) {
    takeLength(std::snprintf(hungText, sizeof hungText,
                             "[  FAILED  ] The test process did not end within %u s of its summary; still running:\n",
                             kEndSeconds));
    afterTheTests = 1;
    ::alarm(kEndSeconds);
}

}  // namespace testing_support
