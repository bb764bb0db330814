// Backup, restore and the shut-down that folds the log into the file, killed for real part-way, at
// a few points of each scenario, then started again: nothing mixed, nothing lost (a save only the
// log held among it), nothing left behind. scripts/kill-harness.sh kills them at every point.
#include "KillPoints.h"
#include "killharness/KillHarness.h"
#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace preferences_tests {
namespace {

using kill_harness::Operation;
using testing_support::KillPoint;

struct Sample {
    Operation operation;
    int scenario;  // index into kill_harness::scenarios()
};

void PrintTo(const Sample& sample, std::ostream* os) {
    *os << kill_harness::nameOf(sample.operation) << " "
        << kill_harness::scenarios(sample.operation)[size_t(sample.scenario)].name;
}

class DataCopyKilled : public ::testing::TestWithParam<std::tuple<Sample, KillPoint>> {};

TEST_P(DataCopyKilled, LeavesOneWholeSetAndNothingElse) {
    if (const QString why = kill_harness::whyNot(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    const auto [sample, point] = GetParam();
    const kill_harness::Scenario scenario = kill_harness::scenarios(sample.operation)[size_t(sample.scenario)];
    const int calls = kill_harness::writeSideCalls(sample.operation, scenario);
    ASSERT_GT(calls, 3);
    kill_harness::Figures figures;
    kill_harness::runTrial(sample.operation, scenario, testing_support::killAt(point, calls), figures);

    EXPECT_EQ(figures.faults, QStringList());
    EXPECT_EQ(figures.killed, point == KillPoint::None ? 0 : 1);
}

const Sample kSamples[] = {{Operation::Backup, 0},  {Operation::Backup, 1},   {Operation::Backup, 2},
                           {Operation::Restore, 0}, {Operation::Restore, 1},  {Operation::Restore, 2},
                           {Operation::Restore, 4}, {Operation::ShutDown, 0}, {Operation::ShutDown, 1}};

INSTANTIATE_TEST_SUITE_P(Samples, DataCopyKilled,
                         ::testing::Combine(::testing::ValuesIn(kSamples),
                                            ::testing::ValuesIn(testing_support::kKillPoints)),
                         [](const auto& info) {
                             const Sample& sample = std::get<Sample>(info.param);
                             return std::string(kill_harness::nameOf(sample.operation)) +
                                    std::to_string(sample.scenario) + "_" +
                                    testing_support::nameOf(std::get<KillPoint>(info.param));
                         });

}  // namespace
}  // namespace preferences_tests
