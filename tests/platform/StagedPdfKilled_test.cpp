// A printout into a PDF file killed for real part-way, at a few of its writes, then the next
// printout: the earlier file or the new one whole, with its owner, group and mode, and nothing left
// behind. Staged beside the file, written in place into a read-only folder, and over other users'
// files. scripts/kill-harness.sh kills it at every write.
//
// A kill inside the copy over a file in place is aimed at a call by what it does, each step of
// the copy found after the one before it: a step done out of its order (the record written after
// the first byte goes over the file) leaves a step with no call to aim at, and fails.
#include "KillPoints.h"
#include "NamespaceRoot.h"
#include "killpdf/PdfKillTrials.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

namespace {

using pdf_kill::Call;
using pdf_kill::Scenario;
using testing_support::KillPoint;
using Target = Call::Target;

// The trial that kills at call `n`: a kill but past the last call, and no fault.
void runTrial(Scenario scenario, int n, int calls, pdf_kill::Kill kill = pdf_kill::Kill::Before) {
    pdf_kill::Figures figures;
    pdf_kill::runTrial(scenario, n, figures, kill);
    EXPECT_TRUE(figures.faults.isEmpty()) << figures.faults.join('\n').toStdString();
    EXPECT_EQ(figures.killed, n > calls ? 0 : 1);
}

// The calls of a printout run to its end; the test fails where it did not end so.
QList<Call> callsOf(Scenario scenario) {
    const std::optional<QList<Call>> calls = pdf_kill::writeSideCalls(scenario);
    if (!calls || calls->isEmpty()) ADD_FAILURE() << "the printout did not run, or the shim saw none of its calls";
    return calls.value_or(QList<Call>());
}

class StagedPdfKilled : public ::testing::TestWithParam<KillPoint> {};

TEST_P(StagedPdfKilled, LeavesTheEarlierFileOrTheNewOneWholeAndNothingElse) {
    const QString whyNot = pdf_kill::whyNot(Scenario::Beside);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    const int calls = int(callsOf(Scenario::Beside).size());
    ASSERT_GT(calls, 3);
    runTrial(Scenario::Beside, testing_support::killAt(GetParam(), calls), calls);
}

INSTANTIATE_TEST_SUITE_P(Points, StagedPdfKilled, ::testing::ValuesIn(testing_support::kKillPoints),
                         [](const auto& info) { return std::string(testing_support::nameOf(info.param)); });

// The steps of the copy over a file in place, in their order: the staged PDF made durable, room
// taken on the file's disk, the copy's record written whole, made durable and put in place, the
// bytes written over the file, cut to length and made durable, the record removed, the staged PDF
// too.
struct CopyStep {
    const char* name;
    const char* action;
    Target target;
};
const CopyStep kCopySteps[] = {
    {"StagedFileSynced", "sync", Target::TheStagedFile},
    {"RoomTaken", "allocate", Target::TheFile},
    {"RecordMade", "create", Target::TheUnplacedRecord},
    {"RecordWritten", "write", Target::TheUnplacedRecord},
    {"RecordSynced", "sync", Target::TheUnplacedRecord},
    {"RecordPlaced", "rename", Target::TheRecord},
    {"RecordsFolderSynced", "sync", Target::ThePrivateFolder},
    {"BytesWrittenOver", "write", Target::TheFile},
    {"CutToLength", "truncate", Target::TheFile},
    {"FileSynced", "sync", Target::TheFile},
    {"RecordRemoved", "unlink", Target::TheRecord},
    {"RemovalSynced", "sync", Target::ThePrivateFolder},
    {"StagedFileRemoved", "unlink", Target::TheStagedFile},
};

bool does(const Call& call, const char* action, Target target) {
    return call.action == QLatin1String(action) && call.target == target;
}

// The number of the call (from 1) of the copy's step `name`: each step the first call after the
// one before it that does it; 0, the test failed, where there is none.
int copyStepCall(const QList<Call>& calls, const char* name) {
    qsizetype at = 0;
    for (const CopyStep& step : kCopySteps) {
        const auto found = std::find_if(calls.begin() + at, calls.end(),
                                        [&](const Call& call) { return does(call, step.action, step.target); });
        if (found == calls.end()) {
            ADD_FAILURE() << "no call after the one before it does the copy's step " << step.name;
            return 0;
        }
        at = std::distance(calls.begin(), found) + 1;
        if (std::string(step.name) == name) return int(at);
    }
    ADD_FAILURE() << "the copy has no step " << name;
    return 0;
}

// Where a printout written in place is killed: among the pages, before the file tried beside it is
// removed, at each step of the copy over the file, or not at all.
enum class Aim { AmongThePages, TheFileTriedBeside, CopyStep, None };

struct InPlacePoint {
    const char* name;
    Aim aim;
};

int callOf(const InPlacePoint& point, const QList<Call>& calls) {
    switch (point.aim) {
    case Aim::AmongThePages: {
        std::vector<int> pages;
        for (qsizetype at = 0; at < calls.size(); ++at)
            if (does(calls[at], "write", Target::TheStagedFile)) pages.push_back(int(at) + 1);
        if (pages.size() < 2) ADD_FAILURE() << "the pages went out in fewer than two writes";
        return pages.empty() ? 0 : pages[pages.size() / 2];
    }
    case Aim::TheFileTriedBeside: {
        const auto found = std::find_if(calls.begin(), calls.end(), [](const Call& call) {
            return does(call, "unlink", Target::TheFileTriedBeside);
        });
        if (found == calls.end()) ADD_FAILURE() << "no file tried beside the file was removed";
        return found == calls.end() ? 0 : int(std::distance(calls.begin(), found)) + 1;
    }
    case Aim::CopyStep: return copyStepCall(calls, point.name);
    case Aim::None: break;
    }
    return int(calls.size()) + 1;
}

// `first`, then a point at each of the copy's steps, then none.
std::vector<InPlacePoint> aroundTheCopy(std::initializer_list<InPlacePoint> first) {
    std::vector<InPlacePoint> points(first);
    for (const CopyStep& step : kCopySteps) points.push_back({step.name, Aim::CopyStep});
    points.push_back({"None", Aim::None});
    return points;
}

// A kill in place, aimed: no fault, and a kill unless none was aimed at.
void runInPlaceTrial(Scenario scenario, const InPlacePoint& point) {
    const QList<Call> calls = callsOf(scenario);
    const int n = callOf(point, calls);
    ASSERT_GT(n, 0);
    runTrial(scenario, n, int(calls.size()));
}

const std::vector<InPlacePoint> kInPlacePoints = aroundTheCopy({{"AmongThePages", Aim::AmongThePages}});

class StagedPdfKilledInPlace : public ::testing::TestWithParam<InPlacePoint> {};

TEST_P(StagedPdfKilledInPlace, LeavesTheEarlierFileWholeUntilTheNewOneIsAndNothingElse) {
    const QString whyNot = pdf_kill::whyNot(Scenario::InPlace);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    runInPlaceTrial(Scenario::InPlace, GetParam());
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
    const int calls = int(callsOf(scenario).size());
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

// Over another user's file, which a new file could not be given to: written in place.
const std::vector<InPlacePoint> kNotGivenPoints = aroundTheCopy(
    {{"TheFileTriedBeside", Aim::TheFileTriedBeside}, {"AmongThePages", Aim::AmongThePages}});

class StagedPdfKilledOverAFileNotToBeGiven : public ::testing::TestWithParam<InPlacePoint> {};

TEST_P(StagedPdfKilledOverAFileNotToBeGiven, WritesItInPlaceWithItsOwnerGroupAndModeAndLeavesNothingElse) {
    RUN_AS_ROOT_OF_A_NAMESPACE_OF_OTHER_USERS_UNLESS_ROOT();
    const QString whyNot = pdf_kill::whyNot(Scenario::FileNotToBeGiven);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    runInPlaceTrial(Scenario::FileNotToBeGiven, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Points, StagedPdfKilledOverAFileNotToBeGiven, ::testing::ValuesIn(kNotGivenPoints),
                         [](const auto& info) { return std::string(info.param.name); });

// Killed half-way through the writes of a copy over a file in place: of its record, and of the
// bytes over the file, which then holds part of each printout until the next start finishes it.
void killHalfwayThroughTheCopysWrites(Scenario scenario) {
    const QList<Call> calls = callsOf(scenario);
    for (const char* step : {"RecordWritten", "BytesWrittenOver"}) {
        SCOPED_TRACE(step);
        const int n = copyStepCall(calls, step);
        ASSERT_GT(n, 0);
        runTrial(scenario, n, int(calls.size()), pdf_kill::Kill::HalfwayThrough);
    }
}

TEST(StagedPdfKilledHalfwayThroughTheCopy, InPlaceTheNextStartFinishesIt) {
    const QString whyNot = pdf_kill::whyNot(Scenario::InPlace);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    killHalfwayThroughTheCopysWrites(Scenario::InPlace);
}

TEST(StagedPdfKilledHalfwayThroughTheCopy, OverAFileNotToBeGivenTheNextStartFinishesIt) {
    RUN_AS_ROOT_OF_A_NAMESPACE_OF_OTHER_USERS_UNLESS_ROOT();
    const QString whyNot = pdf_kill::whyNot(Scenario::FileNotToBeGiven);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    killHalfwayThroughTheCopysWrites(Scenario::FileNotToBeGiven);
}

// Killed half-way as the bytes go over the file in place, which is then changed before the next
// start, or before the next printout and then the start: the copy is finished only over the very
// file it was writing as it left it, so none of these is written; the start keeps the new
// printout and tells the user where.
TEST(StagedPdfKilledInTheCopy, KeepsThePrintoutAndSaysWhereWhereTheFileWasChangedMeanwhile) {
    const QString whyNot = pdf_kill::whyNot(Scenario::InPlace);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    using pdf_kill::Meanwhile;
    using pdf_kill::Next;
    const struct {
        const char* name;
        Meanwhile meanwhile;
        const char* reason;
    } changes[] = {
        {"removed", Meanwhile::Removed, "it was removed meanwhile."},
        {"replaced by a file made beside it", Meanwhile::Replaced, "another file stands under its name now."},
        {"removed and made again, its inode given back", Meanwhile::MadeAgain,
         "another file stands under its name now."},
        {"copied over in place", Meanwhile::CopiedOver, "it was changed since."},
    };
    const int n = copyStepCall(callsOf(Scenario::InPlace), "BytesWrittenOver");
    ASSERT_GT(n, 0);
    for (const auto& change : changes) {
        for (const Next next : {Next::Start, Next::PrintoutThenStart}) {
            SCOPED_TRACE(std::string(change.name) + (next == Next::Start ? ", then the start"
                                                                         : ", then a printout and the start"));
            const pdf_kill::AfterTheChange after = pdf_kill::runAfterTheFileChanged(n, change.meanwhile, next);
            if (!after.whySkipped.isEmpty()) GTEST_SKIP() << after.whySkipped.toStdString();
            EXPECT_TRUE(after.faults.isEmpty()) << after.faults.join('\n').toStdString();
            ASSERT_EQ(after.told.size(), 1);
            const QString& told = after.told.first();
            EXPECT_TRUE(told.startsWith("A printout that was being written over ")) << told.toStdString();
            EXPECT_TRUE(told.contains(QStringLiteral("/printouts/statement.pdf was cut short, and it could not be "
                                                     "finished: %1 The new printout is kept as ")
                                          .arg(change.reason)))
                << told.toStdString();
        }
    }
}

}  // namespace
