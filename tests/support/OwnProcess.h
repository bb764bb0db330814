#pragma once
// A test whose end ends what lives as long as the process (the serving threads, as the program's
// end does) runs in a process of its own, so that the tests after it in the same test program,
// run whole, find the process as it was. GoogleTest starts the test program again for it, with
// this test alone, and the test fails where that process does.
#include <gtest/gtest.h>
#include <cstdlib>
#include <functional>

namespace testing_support {

inline void inAProcessOfItsOwn(const std::function<void()>& test) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            test();
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace testing_support
