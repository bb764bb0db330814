// A printout into a PDF file killed for real part-way, at a few of its writes, then the next
// printout into that folder: the earlier file or the new one whole, and nothing left behind.
// scripts/kill-harness.sh kills it at every write.
#include "KillPoints.h"
#include "killpdf/PdfKillTrials.h"
#include <gtest/gtest.h>
#include <string>

namespace {

using testing_support::KillPoint;

class StagedPdfKilled : public ::testing::TestWithParam<KillPoint> {};

TEST_P(StagedPdfKilled, LeavesTheEarlierFileOrTheNewOneWholeAndNothingElse) {
    const int calls = pdf_kill::writeSideCalls();
    ASSERT_GT(calls, 3);
    pdf_kill::Figures figures;
    pdf_kill::runTrial(testing_support::killAt(GetParam(), calls), figures);
    EXPECT_EQ(figures.faults, QStringList());
    EXPECT_EQ(figures.killed, GetParam() == KillPoint::None ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Points, StagedPdfKilled, ::testing::ValuesIn(testing_support::kKillPoints),
                         [](const auto& info) { return std::string(testing_support::nameOf(info.param)); });

}  // namespace
