// A printout into a PDF file killed for real part-way, at a few of its writes, then the next
// printout: the earlier file or the new one whole, with its owner, group and mode, and nothing left
// behind. Staged beside the file, written in place into a read-only folder, and over other users'
// files. scripts/kill-harness.sh kills it at every write.
#include "KillPoints.h"
#include "NamespaceRoot.h"
#include "killpdf/PdfKillTrials.h"
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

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

// Written in place: one among the pages, each call of the copy over the file at the end, and none.
struct InPlacePoint {
    const char* name;
    int (*killAt)(int calls);  // none: the copy's call below
    int copyCall = 0;
};

// The last calls of a printout written in place, in their order: the staged file made durable,
// room taken on the file's disk, the copy's record written whole and put in place, the bytes
// written over the file, cut to length and made durable, the record removed, the staged file too.
const char* const kCopyCalls[] = {"StagedFileSynced", "RoomTaken",      "RecordMade",     "RecordWritten",
                                  "RecordSynced",     "RecordPlaced",   "RecordsFolderSynced",
                                  "BytesWrittenOver", "CutToLength",    "FileSynced",     "RecordRemoved",
                                  "RemovalSynced",    "StagedFileRemoved"};
constexpr int kCopyCallCount = int(std::size(kCopyCalls));

int killAtOf(const InPlacePoint& point, int calls) {
    return point.killAt ? point.killAt(calls) : calls - kCopyCallCount + 1 + point.copyCall;
}

// `first`, then a point at each of the copy's calls, then none.
std::vector<InPlacePoint> aroundTheCopy(std::initializer_list<InPlacePoint> first) {
    std::vector<InPlacePoint> points(first);
    for (int call = 0; call < kCopyCallCount; ++call) points.push_back({kCopyCalls[call], nullptr, call});
    points.push_back({"None", [](int calls) { return calls + 1; }});
    return points;
}

const std::vector<InPlacePoint> kInPlacePoints = aroundTheCopy({{"AmongThePages", [](int calls) { return calls / 2; }}});

class StagedPdfKilledInPlace : public ::testing::TestWithParam<InPlacePoint> {};

TEST_P(StagedPdfKilledInPlace, LeavesTheEarlierFileWholeUntilTheNewOneIsAndNothingElse) {
    const QString whyNot = pdf_kill::whyNot(Scenario::InPlace);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    const int calls = pdf_kill::writeSideCalls(Scenario::InPlace);
    ASSERT_GT(calls, kCopyCallCount + 2);
    runTrial(Scenario::InPlace, killAtOf(GetParam(), calls), calls);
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
// before the file tried beside it is removed, among the pages, at each call of the copy, and not
// at all.
const std::vector<InPlacePoint> kNotGivenPoints =
    aroundTheCopy({{"TheFileTriedBeside", [](int) { return 2; }}, {"AmongThePages", [](int calls) { return calls / 2; }}});

class StagedPdfKilledOverAFileNotToBeGiven : public ::testing::TestWithParam<InPlacePoint> {};

TEST_P(StagedPdfKilledOverAFileNotToBeGiven, WritesItInPlaceWithItsOwnerGroupAndModeAndLeavesNothingElse) {
    RUN_AS_ROOT_OF_A_NAMESPACE_OF_OTHER_USERS_UNLESS_ROOT();
    const QString whyNot = pdf_kill::whyNot(Scenario::FileNotToBeGiven);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    const int calls = pdf_kill::writeSideCalls(Scenario::FileNotToBeGiven);
    ASSERT_GT(calls, kCopyCallCount + 2);
    runTrial(Scenario::FileNotToBeGiven, killAtOf(GetParam(), calls), calls);
}

INSTANTIATE_TEST_SUITE_P(Points, StagedPdfKilledOverAFileNotToBeGiven, ::testing::ValuesIn(kNotGivenPoints),
                         [](const auto& info) { return std::string(info.param.name); });

// Killed half-way through the writes of a copy over a file in place: of its record, and of the
// bytes over the file, which then holds part of each printout until the next start finishes it.
void killHalfwayThroughTheCopysWrites(Scenario scenario) {
    const int calls = pdf_kill::writeSideCalls(scenario);
    ASSERT_GT(calls, kCopyCallCount + 2);
    for (const InPlacePoint& point : {InPlacePoint{"RecordWritten", nullptr, 3}, InPlacePoint{"BytesWrittenOver", nullptr, 7}}) {
        ASSERT_STREQ(kCopyCalls[point.copyCall], point.name);
        SCOPED_TRACE(point.name);
        pdf_kill::Figures figures;
        pdf_kill::runTrial(scenario, killAtOf(point, calls), figures, pdf_kill::Kill::HalfwayThrough);
        EXPECT_TRUE(figures.faults.isEmpty()) << figures.faults.join('\n').toStdString();
        EXPECT_EQ(figures.killed, 1);
    }
}

TEST(StagedPdfKilledHalfwayThroughTheCopy, InPlaceTheNextStartFinishesIt) {
    const QString whyNot = pdf_kill::whyNot(Scenario::InPlace);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    killHalfwayThroughTheCopysWrites(Scenario::InPlace);
}

TEST(StagedPdfKilledHalfwayThroughTheCopy, OverAFileNotToBeGivenTheNextStartFinishesIt) {
    RUN_AS_ROOT_OF_A_NAMESPACE_OF_OTHER_USERS_UNLESS_ROOT();
    killHalfwayThroughTheCopysWrites(Scenario::FileNotToBeGiven);
}

// Killed as the bytes go over the file in place, which is then removed or replaced before the next
// start: the copy cannot be finished, so the start keeps the new printout and tells the user where.
TEST(StagedPdfKilledInTheCopy, KeepsThePrintoutAndSaysWhereWhereTheFileWasRemovedOrReplacedMeanwhile) {
    const QString whyNot = pdf_kill::whyNot(Scenario::InPlace);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    struct Case {
        pdf_kill::Meanwhile meanwhile;
        const char* reason;
    };
    const Case cases[] = {
        {pdf_kill::Meanwhile::Removed, "it was removed meanwhile."},
        {pdf_kill::Meanwhile::Replaced, "another file stands under its name now."},
    };
    const int calls = pdf_kill::writeSideCalls(Scenario::InPlace);
    ASSERT_GT(calls, kCopyCallCount + 2);
    const InPlacePoint bytesWrittenOver{"BytesWrittenOver", nullptr, 7};
    ASSERT_STREQ(kCopyCalls[bytesWrittenOver.copyCall], bytesWrittenOver.name);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        QStringList faults;
        const QStringList told = pdf_kill::startAfterTheFileChanged(killAtOf(bytesWrittenOver, calls), c.meanwhile, faults);
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told.first().startsWith("A printout that was being written over ")) << told.first().toStdString();
        EXPECT_TRUE(told.first().contains(QStringLiteral("/printouts/statement.pdf was cut short, and it could not be "
                                                         "finished: %1 The new printout is kept as ")
                                              .arg(c.reason)))
            << told.first().toStdString();
    }
}

}  // namespace
