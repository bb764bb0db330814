// A printout into a PDF file killed for real part-way, at a few of its writes, then the next
// printout: the earlier file or the new one whole, and nothing left behind. Staged beside the
// file, and written in place into a read-only folder. scripts/kill-harness.sh kills it at every
// write.
#include "KillPoints.h"
#include "killpdf/PdfKillTrials.h"
#include <gtest/gtest.h>
#include <string>

namespace {

using testing_support::KillPoint;

// The trial that kills at call `n`: a kill but past the last call, and no fault.
void runTrial(pdf_kill::Scenario scenario, int n, int calls) {
    pdf_kill::Figures figures;
    pdf_kill::runTrial(scenario, n, figures);
    EXPECT_TRUE(figures.faults.isEmpty()) << figures.faults.join('\n').toStdString();
    EXPECT_EQ(figures.killed, n > calls ? 0 : 1);
}

class StagedPdfKilled : public ::testing::TestWithParam<KillPoint> {};

TEST_P(StagedPdfKilled, LeavesTheEarlierFileOrTheNewOneWholeAndNothingElse) {
    const int calls = pdf_kill::writeSideCalls(pdf_kill::Scenario::Beside);
    ASSERT_GT(calls, 3);
    runTrial(pdf_kill::Scenario::Beside, testing_support::killAt(GetParam(), calls), calls);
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
    if (!pdf_kill::canWriteInPlace()) GTEST_SKIP() << "root cannot make a folder that takes no new file here";
    const int calls = pdf_kill::writeSideCalls(pdf_kill::Scenario::InPlace);
    ASSERT_GT(calls, 6);
    runTrial(pdf_kill::Scenario::InPlace, GetParam().killAt(calls), calls);
}

INSTANTIATE_TEST_SUITE_P(Points, StagedPdfKilledInPlace, ::testing::ValuesIn(kInPlacePoints),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
