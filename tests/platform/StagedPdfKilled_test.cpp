// A printout into a PDF file killed for real part-way, then the program started again and a
// printout into another folder: the earlier file or the new one whole, with its owner, group and
// mode, and nothing left behind, beside the file or in the private folder. Staged beside the file,
// written in place into a read-only folder, and over other users' files. scripts/kill-harness.sh
// kills it at every write.
//
// A kill is aimed at a call by what it does, each step found after the one before it, by the shim
// as the printout runs: a step done out of its order (the staged file named before its record is
// on disk, the record written after the first byte goes over the file) leaves a step with no call to
// aim at, the printout is not killed, and the trial fails. The printout not killed checks that its
// calls hold every step in its order.
#include "NamespaceRoot.h"
#include "killpdf/PdfKillTrials.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace {

using pdf_kill::Call;
using pdf_kill::Scenario;
using Target = Call::Target;

// A step of a printout, named: a call that does `action` to `target`.
struct NamedStep {
    const char* name;
    const char* action;
    Target target;
};

// The steps of a printout staged beside the file, in their order: the private folder made, the
// file made with no name yet, the record naming it written whole and made durable, the file marked
// as the record's and named, its pages written, the file made durable, put in place, its mark taken
// away and its folder made durable, the record removed.
const NamedStep kBesideSteps[] = {
    {"PrivateFolderMade", "mkdir", Target::ThePrivateFolder},
    {"StagedFileMade", "create", Target::ThePrintoutsFolder},
    {"BesideRecordMade", "create", Target::TheBesideRecord},
    {"BesideRecordWritten", "write", Target::TheBesideRecord},
    {"BesideRecordSynced", "sync", Target::TheBesideRecord},
    {"RecordsFolderSynced", "sync", Target::ThePrivateFolder},
    {"StagedFileMarked", "setxattr", Target::TheUnnamedFileBeside},
    {"StagedFileNamed", "link", Target::TheStagedFileBeside},
    {"StagedFileSynced", "sync", Target::TheStagedFileBeside},
    {"PutInPlace", "rename", Target::TheFile},
    {"Unmarked", "removexattr", Target::TheFile},
    {"FolderSynced", "sync", Target::ThePrintoutsFolder},
    {"BesideRecordRemoved", "unlink", Target::TheBesideRecord},
};

// So on a file system that makes no file without a name: the record first, naming the file's path,
// then the file made under it, its identity added to the record, and the file marked.
const NamedStep kNamedFromTheStartSteps[] = {
    {"PrivateFolderMade", "mkdir", Target::ThePrivateFolder},
    {"BesideRecordMade", "create", Target::TheBesideRecord},
    {"BesideRecordWritten", "write", Target::TheBesideRecord},
    {"BesideRecordSynced", "sync", Target::TheBesideRecord},
    {"RecordsFolderSynced", "sync", Target::ThePrivateFolder},
    {"StagedFileMade", "create", Target::TheStagedFileBeside},
    {"IdentityAdded", "write", Target::TheBesideRecord},
    {"StagedFileMarked", "setxattr", Target::TheStagedFileBeside},
    {"StagedFileSynced", "sync", Target::TheStagedFileBeside},
    {"PutInPlace", "rename", Target::TheFile},
    {"Unmarked", "removexattr", Target::TheFile},
    {"FolderSynced", "sync", Target::ThePrintoutsFolder},
    {"BesideRecordRemoved", "unlink", Target::TheBesideRecord},
};

// The steps of the copy over a file in place, in their order: the staged PDF made durable, room
// taken on the file's disk, the copy's record written whole, made durable and put in place, the
// bytes written over the file, cut to length and made durable, the record removed, the staged PDF
// too.
const NamedStep kCopySteps[] = {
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

pdf_kill::Step stepOf(const NamedStep& step) { return {QString::fromUtf8(step.action), step.target}; }

// The steps of `steps` up to the one named `name`, which the kill is aimed at.
QList<pdf_kill::Step> upTo(std::span<const NamedStep> steps, const std::string& name) {
    QList<pdf_kill::Step> aimed;
    for (const NamedStep& step : steps) {
        aimed << stepOf(step);
        if (step.name == name) return aimed;
    }
    ADD_FAILURE() << "there is no step " << name;
    return aimed;
}

// Where a printout is killed, named: aimed at steps, or nowhere where it has none.
struct AimedPoint {
    std::string name;
    QList<pdf_kill::Step> steps;
};

// The second of the writes of the pages into `staged`: the middle one of the three they go out in.
AimedPoint amongThePages(Target staged) { return {"AmongThePages", {{"write", staged}, {"write", staged}}}; }

const AimedPoint kNowhere{"None", {}};

// `first`, then a point at each of `steps`, `after` following the one named `afterName`, then none.
std::vector<AimedPoint> pointsOf(std::span<const NamedStep> steps, std::vector<AimedPoint> first,
                                 const std::optional<AimedPoint>& after = std::nullopt,
                                 const char* afterName = "") {
    std::vector<AimedPoint> points = std::move(first);
    for (const NamedStep& step : steps) {
        points.push_back({step.name, upTo(steps, step.name)});
        if (after && std::string(step.name) == afterName) points.push_back(*after);
    }
    points.push_back(kNowhere);
    return points;
}

bool does(const Call& call, const pdf_kill::Step& step) {
    return call.action == step.action && call.target == step.target;
}

// Whether each of `steps` is done by a call after the one before it.
bool holdsInItsOrder(const QList<Call>& calls, std::span<const NamedStep> steps) {
    qsizetype at = 0;
    for (const NamedStep& step : steps) {
        const auto found =
            std::find_if(calls.begin() + at, calls.end(), [&](const Call& call) { return does(call, stepOf(step)); });
        if (found == calls.end()) {
            ADD_FAILURE() << "no call after the one before it does the step " << step.name;
            return false;
        }
        at = std::distance(calls.begin(), found) + 1;
    }
    return true;
}

// The trial killed at its point: no fault, and a kill. Not killed, its calls only counted: no
// fault, every step in its order, and the pages written in three writes or more. Skipped where
// the scenario cannot run here.
void runAimedTrial(Scenario scenario, const AimedPoint& point, std::span<const NamedStep> steps, Target staged,
                   pdf_kill::Kill kill = pdf_kill::Kill::Before) {
    const QString whyNot = pdf_kill::whyNot(scenario);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    pdf_kill::Figures figures;
    const QList<Call> calls = pdf_kill::runTrial(scenario, {0, point.steps}, figures, kill);
    EXPECT_TRUE(figures.faults.isEmpty()) << figures.faults.join('\n').toStdString();
    if (!point.steps.isEmpty()) {
        EXPECT_EQ(figures.killed, 1) << "no call did the step aimed at, after the ones before it";
        return;
    }
    EXPECT_EQ(figures.killed, 0);
    EXPECT_TRUE(holdsInItsOrder(calls, steps));
    const auto pages = std::count_if(calls.begin(), calls.end(), [&](const Call& call) {
        return does(call, {"write", staged});
    });
    EXPECT_GE(pages, 3) << "the pages went out in fewer than three writes";
}

std::string nameOf(const ::testing::TestParamInfo<AimedPoint>& info) { return info.param.name; }

// Staged beside the file: at each of its steps, and among the pages.
const std::vector<AimedPoint> kBesidePoints =
    pointsOf(kBesideSteps, {}, amongThePages(Target::TheStagedFileBeside), "StagedFileNamed");

class StagedPdfKilled : public ::testing::TestWithParam<AimedPoint> {};

TEST_P(StagedPdfKilled, LeavesTheEarlierFileOrTheNewOneWholeAndNothingElse) {
    runAimedTrial(Scenario::Beside, GetParam(), kBesideSteps, Target::TheStagedFileBeside);
}

INSTANTIATE_TEST_SUITE_P(Points, StagedPdfKilled, ::testing::ValuesIn(kBesidePoints), nameOf);

const std::vector<AimedPoint> kInPlacePoints = pointsOf(kCopySteps, {amongThePages(Target::TheStagedFile)});

const std::vector<AimedPoint> kNamedFromTheStartPoints =
    pointsOf(kNamedFromTheStartSteps, {}, amongThePages(Target::TheStagedFileBeside), "StagedFileMarked");

class StagedPdfKilledWhereNoFileIsMadeWithoutAName : public ::testing::TestWithParam<AimedPoint> {};

TEST_P(StagedPdfKilledWhereNoFileIsMadeWithoutAName, LeavesTheEarlierFileOrTheNewOneWholeAndNothingUntold) {
    runAimedTrial(Scenario::BesideNamedFromTheStart, GetParam(), kNamedFromTheStartSteps,
                  Target::TheStagedFileBeside);
}

INSTANTIATE_TEST_SUITE_P(Points, StagedPdfKilledWhereNoFileIsMadeWithoutAName,
                         ::testing::ValuesIn(kNamedFromTheStartPoints), nameOf);

class StagedPdfKilledInPlace : public ::testing::TestWithParam<AimedPoint> {};

TEST_P(StagedPdfKilledInPlace, LeavesTheEarlierFileWholeUntilTheNewOneIsAndNothingElse) {
    runAimedTrial(Scenario::InPlace, GetParam(), kCopySteps, Target::TheStagedFile);
}

INSTANTIATE_TEST_SUITE_P(Points, StagedPdfKilledInPlace, ::testing::ValuesIn(kInPlacePoints), nameOf);

// Over a file whose owner and group the new one takes on: root over another user's, a user over
// their own of a group they share. The steps that touch the file staged beside and the file; the
// record's are those of any file staged beside, above.
const std::vector<AimedPoint> kOwnersPoints = {
    {"StagedFileNamed", upTo(kBesideSteps, "StagedFileNamed")},
    amongThePages(Target::TheStagedFileBeside),
    {"StagedFileSynced", upTo(kBesideSteps, "StagedFileSynced")},
    {"PutInPlace", upTo(kBesideSteps, "PutInPlace")},
    {"Unmarked", upTo(kBesideSteps, "Unmarked")},
    {"FolderSynced", upTo(kBesideSteps, "FolderSynced")},
    kNowhere};

class StagedPdfKilledOverAnotherOwnersFile : public ::testing::TestWithParam<std::tuple<Scenario, AimedPoint>> {};

TEST_P(StagedPdfKilledOverAnotherOwnersFile, LeavesTheFileWholeWithItsOwnerGroupAndModeAndNothingElse) {
    RUN_AS_ROOT_OF_A_NAMESPACE_OF_OTHER_USERS_UNLESS_ROOT();
    const auto [scenario, point] = GetParam();
    runAimedTrial(scenario, point, kBesideSteps, Target::TheStagedFileBeside);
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

// Over another user's file, which a new file could not be given to: written in place, once the
// file tried beside it is removed.
const std::vector<AimedPoint> kNotGivenPoints =
    pointsOf(kCopySteps, {{"TheFileTriedBeside", {{"unlink", Target::TheStagedFileBeside}}},
                          amongThePages(Target::TheStagedFile)});

class StagedPdfKilledOverAFileNotToBeGiven : public ::testing::TestWithParam<AimedPoint> {};

TEST_P(StagedPdfKilledOverAFileNotToBeGiven, WritesItInPlaceWithItsOwnerGroupAndModeAndLeavesNothingElse) {
    RUN_AS_ROOT_OF_A_NAMESPACE_OF_OTHER_USERS_UNLESS_ROOT();
    runAimedTrial(Scenario::FileNotToBeGiven, GetParam(), kCopySteps, Target::TheStagedFile);
}

INSTANTIATE_TEST_SUITE_P(Points, StagedPdfKilledOverAFileNotToBeGiven, ::testing::ValuesIn(kNotGivenPoints), nameOf);

// Killed half-way through the writes of a printout: of the record of the file staged beside, of
// the copy's record, and of the bytes over the file, which then holds part of each printout until
// the next start finishes it.
void killHalfwayThrough(Scenario scenario, std::span<const NamedStep> steps, Target staged,
                        std::initializer_list<const char*> writes) {
    for (const char* step : writes) {
        SCOPED_TRACE(step);
        runAimedTrial(scenario, {step, upTo(steps, step)}, steps, staged, pdf_kill::Kill::HalfwayThrough);
    }
}

TEST(StagedPdfKilledHalfwayThrough, TheRecordOfAFileStagedBesideNamesNothingAndTheNextStartRemovesIt) {
    killHalfwayThrough(Scenario::Beside, kBesideSteps, Target::TheStagedFileBeside, {"BesideRecordWritten"});
}

TEST(StagedPdfKilledHalfwayThroughTheCopy, InPlaceTheNextStartFinishesIt) {
    killHalfwayThrough(Scenario::InPlace, kCopySteps, Target::TheStagedFile, {"RecordWritten", "BytesWrittenOver"});
}

TEST(StagedPdfKilledHalfwayThroughTheCopy, OverAFileNotToBeGivenTheNextStartFinishesIt) {
    RUN_AS_ROOT_OF_A_NAMESPACE_OF_OTHER_USERS_UNLESS_ROOT();
    killHalfwayThrough(Scenario::FileNotToBeGiven, kCopySteps, Target::TheStagedFile,
                       {"RecordWritten", "BytesWrittenOver"});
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
    const pdf_kill::KillPoint bytesWrittenOver{0, upTo(kCopySteps, "BytesWrittenOver")};
    for (const auto& change : changes) {
        for (const Next next : {Next::Start, Next::PrintoutThenStart}) {
            SCOPED_TRACE(std::string(change.name) + (next == Next::Start ? ", then the start"
                                                                         : ", then a printout and the start"));
            const pdf_kill::AfterTheChange after =
                pdf_kill::runAfterTheFileChanged(bytesWrittenOver, change.meanwhile, next);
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

// The start after a printout killed in its copy, over a file replaced meanwhile, killed at each of
// its write-side calls as it keeps the printout: the start after it, ended while its message is up,
// and the one after that, whose box is closed, each tell where the printout is kept; none after.
// The last call aimed at lies past the start's last one, so that each of them is aimed at.
constexpr int kStartCalls = 16;

class StagedPdfStartKilled : public ::testing::TestWithParam<int> {};

TEST_P(StagedPdfStartKilled, LeavesWhatTheUserIsToBeToldToTheNextStart) {
    const QString whyNot = pdf_kill::whyNot(Scenario::InPlace);
    if (!whyNot.isEmpty()) GTEST_SKIP() << whyNot.toStdString();
    const pdf_kill::KillPoint bytesWrittenOver{0, upTo(kCopySteps, "BytesWrittenOver")};
    const pdf_kill::StartKilled after = pdf_kill::runStartKilled(bytesWrittenOver, GetParam());
    EXPECT_TRUE(after.faults.isEmpty()) << after.faults.join('\n').toStdString();
    if (GetParam() == 1) {
        EXPECT_TRUE(after.killed);
    }
    if (GetParam() == kStartCalls) {
        EXPECT_FALSE(after.killed) << "the start makes more calls than are aimed at";
    }
}

INSTANTIATE_TEST_SUITE_P(Calls, StagedPdfStartKilled, ::testing::Range(1, kStartCalls + 1));

}  // namespace
