// Backup and restore killed for real part-way, at a few points of each scenario, then started
// again: nothing mixed, nothing lost, nothing left behind. scripts/kill-harness.sh kills them
// at every point.
#include "killharness/KillHarness.h"
#include <gtest/gtest.h>
#include <set>

namespace preferences_tests {
namespace {

using kill_harness::Operation;

struct Sample {
    Operation operation;
    int scenario;  // index into kill_harness::scenarios()
};

void PrintTo(const Sample& sample, std::ostream* os) {
    *os << kill_harness::nameOf(sample.operation) << " "
        << kill_harness::scenarios(sample.operation)[size_t(sample.scenario)].name;
}

class DataCopyKilled : public ::testing::TestWithParam<Sample> {};

TEST_P(DataCopyKilled, LeavesOneWholeSetAndNothingElse) {
    const Operation operation = GetParam().operation;
    const kill_harness::Scenario scenario = kill_harness::scenarios(operation)[size_t(GetParam().scenario)];
    const int calls = kill_harness::writeSideCalls(operation, scenario);
    ASSERT_GT(calls, 3);
    // The first call, two inside, the last, and none.
    const std::set<int> points{1, calls / 3, 2 * calls / 3, calls, calls + 1};
    kill_harness::Figures figures;
    for (const int n : points) kill_harness::runTrial(operation, scenario, n, figures);

    EXPECT_EQ(figures.faults, QStringList());
    EXPECT_EQ(figures.killed, int(points.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(Samples, DataCopyKilled,
                         ::testing::Values(Sample{Operation::Backup, 0}, Sample{Operation::Backup, 1},
                                           Sample{Operation::Backup, 2}, Sample{Operation::Restore, 0},
                                           Sample{Operation::Restore, 1}, Sample{Operation::Restore, 2}),
                         [](const auto& info) {
                             return std::string(kill_harness::nameOf(info.param.operation)) +
                                    std::to_string(info.param.scenario);
                         });

}  // namespace
}  // namespace preferences_tests
