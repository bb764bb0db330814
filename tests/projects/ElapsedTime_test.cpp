// A job's seconds from its two stored moments, and the hours a conversion bills.
#include "projects/ElapsedTime.h"
#include <gtest/gtest.h>
#include <limits>

namespace {

using projects::billedHours;
using projects::elapsedSeconds;

TEST(ElapsedSeconds, RoundToTheNearestSecondAndStayWithin32Bits) {
    struct Case {
        double start, end;
        int seconds;
    };
    constexpr double kLate = 1.7e9;  // a moment of the 2020s
    const Case cases[] = {
        {kLate, kLate + 5399.6, 5400},
        {kLate, kLate + 44.4, 44},
        {kLate + 61, kLate, -61},
        {kLate, 0, -1700000000},                             // running: minus its start
        {3e9, 0, std::numeric_limits<int>::min()},          // running after 2038
        {0, 1e10, std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end);
        EXPECT_EQ(elapsedSeconds(c.start, c.end), c.seconds);
    }
}

TEST(BilledHours, AreRoundedToHundredths) {
    const std::pair<int, double> cases[] = {{5400, 1.5}, {3599, 1}, {17, 0}, {1800, 0.5}, {3725, 1.03}, {30, 0.01},
                                             {522, 0.15}, {-522, -0.15}};
    for (const auto& [seconds, hours] : cases) EXPECT_DOUBLE_EQ(billedHours(seconds), hours) << seconds;
}

}  // namespace
