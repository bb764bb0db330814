// A printout into a PDF file killed for real part-way, at a few of its writes, then the next
// printout into that folder: the earlier file or the new one whole, and nothing left behind.
// scripts/kill-harness.sh kills it at every write.
#include "killpdf/PdfKillTrials.h"
#include <gtest/gtest.h>
#include <set>

namespace {

TEST(StagedPdfKilled, LeavesTheEarlierFileOrTheNewOneWholeAndNothingElse) {
    const int calls = pdf_kill::writeSideCalls();
    ASSERT_GT(calls, 3);
    // The first call, two inside, the last, and none.
    const std::set<int> points{1, calls / 3, 2 * calls / 3, calls, calls + 1};
    pdf_kill::Figures figures;
    for (const int n : points) pdf_kill::runTrial(n, figures);
    EXPECT_EQ(figures.faults, QStringList());
    EXPECT_EQ(figures.killed, int(points.size()) - 1);
}

}  // namespace
