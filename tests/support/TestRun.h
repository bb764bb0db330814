#pragma once
// What every test executable's main does: a headless Qt application in en_US, guarded like the
// real one, and a fresh environment per test.
#include <functional>

namespace testing_support {

// `beforeTests` runs once the application exists, before the first test (a global environment).
int runTests(int argc, char** argv, const std::function<void()>& beforeTests = {});

}  // namespace testing_support
