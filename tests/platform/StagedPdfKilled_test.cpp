// A printout into a PDF file killed for real part-way, at a few of its writes, then the next
// printout: the earlier file or the new one whole, with its owner, group and mode, and nothing left
// behind. Staged beside the file, written in place into a read-only folder, and over other users'
// files. scripts/kill-harness.sh kills it at every write.
#include "KillPoints.h"
#include "NamespaceRoot.h"
#include "killpdf/PdfKillTrials.h"
#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace {

using pdf_kill::Scenario;
using testing_support::KillPoint;

// The trial that kills at call `n`: a kill but past the last call, and no fault.
void runTrial(Scenario scenario, int n, int calls) {
    pdf_kill::Figures figures;
    pdf_kill::runTrial(scenario, n, figures);
    EXPECT_TRUE(figures.faults.isEmpty()) << figures.faults.join('\n').toStdString();
    EXPECT_EQ(figures.killed, n > calls ? 0 : 1);
}

class StagedPdfKilled : public ::testing::TestWithParam<KillPoint> {};

TEST_P(StagedPdfKilled, LeavesTheEarlierFileOrTheNewOneWholeAndNothingElse) {
    const int calls = pdf_kill::writeSideCalls(Scenario::Beside);
    ASSERT_GT(calls, 3);
    runTrial(Scenario::Beside, testing_support::killAt(GetParam(), calls), calls);
}

INSTANTIATE_TEST_SUITE_P(Points, StagedPdfKilled, ::testing::ValuesIn(testing_support::kKillPoints),
                         [](const auto& info) { return std::string(testing_support::nameOf(info.param)); });

// Written in place: one among the pages, the copy over the file at the end (the bytes written
// over, the file cut to length), and none.
struct InPlacePoint {
    const char* name;
    int (*killAt)(int calls);
};

const InPlacePoint kInPlacePoints[] = {
    {"AmongThePages", [](int calls) { return calls / 2; }},
    {"BytesWrittenOver", [](int calls) { return calls - 3; }},
    {"CutToLength", [](int calls) { return calls - 2; }},
    {"None", [](int calls) { return calls + 1; }},
};

class StagedPdfKilledInPlace : public ::testing::TestWithParam<InPlacePoint> {};

TEST_P(StagedPdfKilledInPlace, LeavesTheEarlierFileWholeUntilTheNewOneIsAndNothingElse) {
    const QString whyNot = pdf_kill::whyNot(Scenario::InPlace);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    const int calls = pdf_kill::writeSideCalls(Scenario::InPlace);
    ASSERT_GT(calls, 6);
    runTrial(Scenario::InPlace, GetParam().killAt(calls), calls);
}

INSTANTIATE_TEST_SUITE_P(Points, StagedPdfKilledInPlace, ::testing::ValuesIn(kInPlacePoints),
                         [](const auto& info) { return std::string(info.param.name); });

// Over a file whose owner and group the new one takes on: root over another user's, a user over
// their own of a group they share.
class StagedPdfKilledOverAnotherOwnersFile : public ::testing::TestWithParam<std::tuple<Scenario, KillPoint>> {};

TEST_P(StagedPdfKilledOverAnotherOwnersFile, LeavesTheFileWholeWithItsOwnerGroupAndModeAndNothingElse) {
    RUN_AS_ROOT_OF_A_NAMESPACE_OF_OTHER_USERS_UNLESS_ROOT();
    const auto [scenario, point] = GetParam();
    const QString whyNot = pdf_kill::whyNot(scenario);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    const int calls = pdf_kill::writeSideCalls(scenario);
    ASSERT_GT(calls, 3);
    runTrial(scenario, testing_support::killAt(point, calls), calls);
}

INSTANTIATE_TEST_SUITE_P(Points, StagedPdfKilledOverAnotherOwnersFile,
                         ::testing::Combine(::testing::Values(Scenario::AnotherUsersFile, Scenario::SharedGroupsFile),
                                            ::testing::ValuesIn(testing_support::kKillPoints)),
                         [](const auto& info) {
                             const char* scenario = std::get<0>(info.param) == Scenario::AnotherUsersFile
                                                        ? "ByRootOverAnotherUsersFile"
                                                        : "OverASharedGroupsFile";
                             return std::string(scenario) + "_" + testing_support::nameOf(std::get<1>(info.param));
                         });

// Over another user's file, which a new file could not be given to: written in place. Killed
// before the file tried beside it is removed, among the pages, as the copy begins, and not at all.
const InPlacePoint kNotGivenPoints[] = {
    {"TheFileTriedBeside", [](int) { return 2; }},
    {"AmongThePages", [](int calls) { return calls / 2; }},
    {"BytesWrittenOver", [](int calls) { return calls - 3; }},
    {"None", [](int calls) { return calls + 1; }},
};

class StagedPdfKilledOverAFileNotToBeGiven : public ::testing::TestWithParam<InPlacePoint> {};

TEST_P(StagedPdfKilledOverAFileNotToBeGiven, WritesItInPlaceWithItsOwnerGroupAndModeAndLeavesNothingElse) {
    RUN_AS_ROOT_OF_A_NAMESPACE_OF_OTHER_USERS_UNLESS_ROOT();
    const QString whyNot = pdf_kill::whyNot(Scenario::FileNotToBeGiven);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    const int calls = pdf_kill::writeSideCalls(Scenario::FileNotToBeGiven);
    ASSERT_GT(calls, 6);
    runTrial(Scenario::FileNotToBeGiven, GetParam().killAt(calls), calls);
}

INSTANTIATE_TEST_SUITE_P(Points, StagedPdfKilledOverAFileNotToBeGiven, ::testing::ValuesIn(kNotGivenPoints),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
