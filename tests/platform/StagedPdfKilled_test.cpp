// A printout into a PDF file killed for real part-way, then the program started again and a
// printout into another folder: the earlier file or the new one whole, with its owner, group and
// mode, and nothing left behind, beside the file or in the private folder. Staged beside the file,
// written in place into a read-only folder, and over other users' files. scripts/kill-harness.sh
// kills it at every write.
//
// A kill is aimed at a call by what it does, each step found after the one before it: a step done
// out of its order (the staged file made before its record is on disk, the record written after
// the first byte goes over the file) leaves a step with no call to aim at, and fails.
#include "NamespaceRoot.h"
#include "killpdf/PdfKillTrials.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace {

using pdf_kill::Call;
using pdf_kill::Scenario;
using Target = Call::Target;

// The trial that kills at call `n`, a kill but past the last call, and no fault.
void runTrial(Scenario scenario, int n, int calls, pdf_kill::Kill kill = pdf_kill::Kill::Before) {
    pdf_kill::Figures figures;
    pdf_kill::runTrial(scenario, n, figures, kill);
    EXPECT_TRUE(figures.faults.isEmpty()) << figures.faults.join('\n').toStdString();
    EXPECT_EQ(figures.killed, n > calls ? 0 : 1);
}

// The trial not killed, whose calls the shim only counts: no fault, and the calls seen.
void runUnkilledTrial(Scenario scenario) {
    pdf_kill::Figures figures;
    const QList<Call> calls = pdf_kill::runTrial(scenario, std::nullopt, figures);
    EXPECT_TRUE(figures.faults.isEmpty()) << figures.faults.join('\n').toStdString();
    EXPECT_EQ(figures.killed, 0);
    EXPECT_GT(calls.size(), 3) << "the printout did not run, or the shim saw few of its calls";
}

// The calls of a printout run to its end; the test fails where it did not end so.
QList<Call> callsOf(Scenario scenario) {
    const std::optional<QList<Call>> calls = pdf_kill::writeSideCalls(scenario);
    if (!calls || calls->isEmpty()) ADD_FAILURE() << "the printout did not run, or the shim saw none of its calls";
    return calls.value_or(QList<Call>());
}

bool does(const Call& call, const char* action, Target target) {
    return call.action == QLatin1String(action) && call.target == target;
}

// A step of a printout: a call that does `action` to `target`.
struct Step {
    const char* name;
    const char* action;
    Target target;
};

// The steps of a printout staged beside the file, in their order: the private folder made, the
// record of the file staged beside written whole and made durable, the file made, its pages
// written and made durable, put in place and its folder made durable, the record removed.
const Step kBesideSteps[] = {
    {"PrivateFolderMade", "mkdir", Target::ThePrivateFolder},
    {"BesideRecordMade", "create", Target::TheBesideRecord},
    {"BesideRecordWritten", "write", Target::TheBesideRecord},
    {"BesideRecordSynced", "sync", Target::TheBesideRecord},
    {"RecordsFolderSynced", "sync", Target::ThePrivateFolder},
    {"StagedFileMade", "create", Target::TheStagedFileBeside},
    {"StagedFileSynced", "sync", Target::TheStagedFileBeside},
    {"PutInPlace", "rename", Target::TheFile},
    {"FolderSynced", "sync", Target::ThePrintoutsFolder},
    {"BesideRecordRemoved", "unlink", Target::TheBesideRecord},
};

// The steps of the copy over a file in place, in their order: the staged PDF made durable, room
// taken on the file's disk, the copy's record written whole, made durable and put in place, the
// bytes written over the file, cut to length and made durable, the record removed, the staged PDF
// too.
const Step kCopySteps[] = {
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

// The number of the call (from 1) of the step `name` of `steps`: each step the first call after
// the one before it that does it; 0, the test failed, where there is none.
int stepCall(const QList<Call>& calls, std::span<const Step> steps, const std::string& name) {
    qsizetype at = 0;
    for (const Step& step : steps) {
        const auto found = std::find_if(calls.begin() + at, calls.end(),
                                        [&](const Call& call) { return does(call, step.action, step.target); });
        if (found == calls.end()) {
            ADD_FAILURE() << "no call after the one before it does the step " << step.name;
            return 0;
        }
        at = std::distance(calls.begin(), found) + 1;
        if (step.name == name) return int(at);
    }
    ADD_FAILURE() << "there is no step " << name;
    return 0;
}

// Where a printout is killed: among its pages, at a step of `steps` (the file tried beside the
// one written in place removed, one of the beside steps or of the copy's), or not at all.
enum class Aim { AmongThePages, TheFileTriedBeside, BesideStep, CopyStep, None };

struct KillPoint {
    const char* name;
    Aim aim;
};

// The middle one of the writes of the pages into the staged file, beside or in the private folder.
int amongThePages(const QList<Call>& calls) {
    std::vector<int> pages;
    for (qsizetype at = 0; at < calls.size(); ++at)
        if (does(calls[at], "write", Target::TheStagedFile) || does(calls[at], "write", Target::TheStagedFileBeside))
            pages.push_back(int(at) + 1);
    if (pages.size() < 3) ADD_FAILURE() << "the pages went out in fewer than three writes";
    return pages.empty() ? 0 : pages[pages.size() / 2];
}

int callOf(const KillPoint& point, const QList<Call>& calls) {
    switch (point.aim) {
    case Aim::AmongThePages: return amongThePages(calls);
    case Aim::TheFileTriedBeside: {
        const auto found = std::find_if(calls.begin(), calls.end(), [](const Call& call) {
            return does(call, "unlink", Target::TheStagedFileBeside);
        });
        if (found == calls.end()) ADD_FAILURE() << "no file tried beside the file was removed";
        return found == calls.end() ? 0 : int(std::distance(calls.begin(), found)) + 1;
    }
    case Aim::BesideStep: return stepCall(calls, kBesideSteps, point.name);
    case Aim::CopyStep: return stepCall(calls, kCopySteps, point.name);
    case Aim::None: break;
    }
    return int(calls.size()) + 1;
}

// A kill aimed at its point: no fault, and a kill unless none was aimed at. Not killed, the
// printout's calls are only counted, and no run counts them first.
void runAimedTrial(Scenario scenario, const KillPoint& point) {
    if (point.aim == Aim::None) {
        runUnkilledTrial(scenario);
        return;
    }
    const QList<Call> calls = callsOf(scenario);
    const int n = callOf(point, calls);
    ASSERT_GT(n, 0);
    runTrial(scenario, n, int(calls.size()));
}

// `first`, then a point at each of `steps`, with `among` after the one named `amongAfter`, then none.
std::vector<KillPoint> pointsOf(std::span<const Step> steps, Aim aim, std::initializer_list<KillPoint> first,
                                const char* amongAfter = nullptr) {
    std::vector<KillPoint> points(first);
    for (const Step& step : steps) {
        points.push_back({step.name, aim});
        if (amongAfter && std::string(step.name) == amongAfter) points.push_back({"AmongThePages", Aim::AmongThePages});
    }
    points.push_back({"None", Aim::None});
    return points;
}

std::string nameOf(const ::testing::TestParamInfo<KillPoint>& info) { return info.param.name; }

// Staged beside the file: at each of its steps, and among the pages.
const std::vector<KillPoint> kBesidePoints = pointsOf(kBesideSteps, Aim::BesideStep, {}, "StagedFileMade");

class StagedPdfKilled : public ::testing::TestWithParam<KillPoint> {};

TEST_P(StagedPdfKilled, LeavesTheEarlierFileOrTheNewOneWholeAndNothingElse) {
    const QString whyNot = pdf_kill::whyNot(Scenario::Beside);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    runAimedTrial(Scenario::Beside, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Points, StagedPdfKilled, ::testing::ValuesIn(kBesidePoints), nameOf);

const std::vector<KillPoint> kInPlacePoints = pointsOf(kCopySteps, Aim::CopyStep, {{"AmongThePages", Aim::AmongThePages}});

class StagedPdfKilledInPlace : public ::testing::TestWithParam<KillPoint> {};

TEST_P(StagedPdfKilledInPlace, LeavesTheEarlierFileWholeUntilTheNewOneIsAndNothingElse) {
    const QString whyNot = pdf_kill::whyNot(Scenario::InPlace);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    runAimedTrial(Scenario::InPlace, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Points, StagedPdfKilledInPlace, ::testing::ValuesIn(kInPlacePoints), nameOf);

// Over a file whose owner and group the new one takes on: root over another user's, a user over
// their own of a group they share. The steps that touch the file staged beside and the file; the
// record's are those of any file staged beside, above.
const KillPoint kOwnersPoints[] = {{"StagedFileMade", Aim::BesideStep}, {"AmongThePages", Aim::AmongThePages},
                                   {"StagedFileSynced", Aim::BesideStep}, {"PutInPlace", Aim::BesideStep},
                                   {"FolderSynced", Aim::BesideStep},     {"None", Aim::None}};

class StagedPdfKilledOverAnotherOwnersFile : public ::testing::TestWithParam<std::tuple<Scenario, KillPoint>> {};

TEST_P(StagedPdfKilledOverAnotherOwnersFile, LeavesTheFileWholeWithItsOwnerGroupAndModeAndNothingElse) {
    RUN_AS_ROOT_OF_A_NAMESPACE_OF_OTHER_USERS_UNLESS_ROOT();
    const auto [scenario, point] = GetParam();
    const QString whyNot = pdf_kill::whyNot(scenario);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    runAimedTrial(scenario, point);
}

INSTANTIATE_TEST_SUITE_P(Points, StagedPdfKilledOverAnotherOwnersFile,
                         ::testing::Combine(::testing::Values(Scenario::AnotherUsersFile, Scenario::SharedGroupsFile),
                                            ::testing::ValuesIn(kOwnersPoints)),
                         [](const auto& info) {
                             const char* scenario = std::get<0>(info.param) == Scenario::AnotherUsersFile
                                                        ? "ByRootOverAnotherUsersFile"
                                                        : "OverASharedGroupsFile";
                             return std::string(scenario) + "_" + std::get<1>(info.param).name;
                         });

// Over another user's file, which a new file could not be given to: written in place.
const std::vector<KillPoint> kNotGivenPoints = pointsOf(
    kCopySteps, Aim::CopyStep, {{"TheFileTriedBeside", Aim::TheFileTriedBeside}, {"AmongThePages", Aim::AmongThePages}});

class StagedPdfKilledOverAFileNotToBeGiven : public ::testing::TestWithParam<KillPoint> {};

TEST_P(StagedPdfKilledOverAFileNotToBeGiven, WritesItInPlaceWithItsOwnerGroupAndModeAndLeavesNothingElse) {
    RUN_AS_ROOT_OF_A_NAMESPACE_OF_OTHER_USERS_UNLESS_ROOT();
    const QString whyNot = pdf_kill::whyNot(Scenario::FileNotToBeGiven);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    runAimedTrial(Scenario::FileNotToBeGiven, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Points, StagedPdfKilledOverAFileNotToBeGiven, ::testing::ValuesIn(kNotGivenPoints), nameOf);

// Killed half-way through the writes of a printout: of the record of the file staged beside, of
// the copy's record, and of the bytes over the file, which then holds part of each printout until
// the next start finishes it.
void killHalfwayThrough(Scenario scenario, std::span<const Step> steps, std::initializer_list<const char*> writes) {
    const QList<Call> calls = callsOf(scenario);
    for (const char* step : writes) {
        SCOPED_TRACE(step);
        const int n = stepCall(calls, steps, step);
        ASSERT_GT(n, 0);
        runTrial(scenario, n, int(calls.size()), pdf_kill::Kill::HalfwayThrough);
    }
}

TEST(StagedPdfKilledHalfwayThrough, TheRecordOfAFileStagedBesideNamesNothingAndTheNextStartRemovesIt) {
    const QString whyNot = pdf_kill::whyNot(Scenario::Beside);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    killHalfwayThrough(Scenario::Beside, kBesideSteps, {"BesideRecordWritten"});
}

TEST(StagedPdfKilledHalfwayThroughTheCopy, InPlaceTheNextStartFinishesIt) {
    const QString whyNot = pdf_kill::whyNot(Scenario::InPlace);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    killHalfwayThrough(Scenario::InPlace, kCopySteps, {"RecordWritten", "BytesWrittenOver"});
}

TEST(StagedPdfKilledHalfwayThroughTheCopy, OverAFileNotToBeGivenTheNextStartFinishesIt) {
    RUN_AS_ROOT_OF_A_NAMESPACE_OF_OTHER_USERS_UNLESS_ROOT();
    const QString whyNot = pdf_kill::whyNot(Scenario::FileNotToBeGiven);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    killHalfwayThrough(Scenario::FileNotToBeGiven, kCopySteps, {"RecordWritten", "BytesWrittenOver"});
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
    const int n = stepCall(callsOf(Scenario::InPlace), kCopySteps, "BytesWrittenOver");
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
