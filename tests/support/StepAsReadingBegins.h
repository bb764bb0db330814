#pragma once
// A step run as a reading of the database begins: while one lives, the `at`th reading begun from
// then on, by any connection opened meanwhile on any thread, runs `step` on its own thread just
// before it takes its place in the log, so that what the step commits comes before that reading's
// moment. Readings the step itself begins are not counted. SQLite's own file access serves as
// before beneath it.
#include <functional>

namespace testing_support {

class StepAsReadingBegins {
public:
    StepAsReadingBegins(int at, std::function<void()> step);
    ~StepAsReadingBegins();
    StepAsReadingBegins(const StepAsReadingBegins&) = delete;
    StepAsReadingBegins& operator=(const StepAsReadingBegins&) = delete;

    // The readings begun so far.
    int begun() const;
};

}  // namespace testing_support
