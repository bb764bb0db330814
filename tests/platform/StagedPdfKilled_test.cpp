// A printout into a PDF file killed for real part-way, at a few of its writes, then the next
// printout: the earlier file or the new one whole, and nothing left behind. Staged beside the
// file, and written in place into a read-only folder. scripts/kill-harness.sh kills it at every
// write.
#include "killpdf/PdfKillTrials.h"
#include <gtest/gtest.h>
#include <set>

namespace {

// The trials at `points`, where 0 and below count from the last call; each is a fault or a kill
// but the one past the last call.
void runTrials(pdf_kill::Scenario scenario, const std::set<int>& points, int calls) {
    pdf_kill::Figures figures;
    for (const int n : points) pdf_kill::runTrial(scenario, n > 0 ? n : calls + n, figures);
    EXPECT_TRUE(figures.faults.isEmpty()) << figures.faults.join('\n').toStdString();
    EXPECT_EQ(figures.killed, int(points.size()) - 1);
}

TEST(StagedPdfKilled, LeavesTheEarlierFileOrTheNewOneWholeAndNothingElse) {
    const int calls = pdf_kill::writeSideCalls(pdf_kill::Scenario::Beside);
    ASSERT_GT(calls, 3);
    // The first call, two inside, the last, and none.
    runTrials(pdf_kill::Scenario::Beside, {1, calls / 3, 2 * calls / 3, calls, calls + 1}, calls);
}

TEST(StagedPdfKilled, WrittenInPlaceLeavesTheEarlierFileWholeUntilTheNewOneIsAndNothingElse) {
    if (!pdf_kill::canWriteInPlace()) GTEST_SKIP() << "root cannot make a folder that takes no new file here";
    const int calls = pdf_kill::writeSideCalls(pdf_kill::Scenario::InPlace);
    ASSERT_GT(calls, 6);
    // One among the pages, the copy over the file at the end (the bytes written over, the file
    // cut to length), and none.
    runTrials(pdf_kill::Scenario::InPlace, {calls / 2, -3, -2, calls + 1}, calls);
}

}  // namespace
