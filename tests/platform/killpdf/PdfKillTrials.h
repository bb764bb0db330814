#pragma once
// The kill trials of a printout into a PDF file: a child process (StagedPdfChild) prints over
// an earlier PDF and is killed by the preloaded shim (KillShim) just before its n-th write-side
// call; then the program starts again and prints into another folder, in one process of its own,
// by the same user. After it the file must be the earlier PDF or the new one whole, with the
// earlier file's owner, group and mode, and nothing else may be left: not in the file's folder,
// not in the private folder where a file written in place is staged and a file staged beside its
// target recorded.
#include <QList>
#include <QStringList>
#include <optional>

namespace pdf_kill {

enum class Scenario {
    Beside,   // the new file staged beside the earlier one
    // So, on a file system that makes no file without a name: its record is made first.
    BesideNamedFromTheStart,
    InPlace,  // the folder read-only, the earlier file written in place
    // Root printing over another user's file of another group: staged beside, given both.
    AnotherUsersFile,
    // A user printing over their own file of a group they share: staged beside, given the group.
    SharedGroupsFile,
    // A user printing over another user's file they may write: written in place, as the new file
    // could not be given away.
    FileNotToBeGiven,
};

struct Figures {
    int trials = 0;
    int killed = 0;  // the others ran to their end
    int mixed = 0;   // the file neither the earlier PDF nor the new one whole
    int leftovers = 0;
    int lost = 0;    // no file under the name
    int changedHands = 0;  // the file's owner, group or mode not the earlier file's
    QStringList faults;    // what went wrong, a line each
};

// Whether the scenario's trials can run here, and why not: the shim must load; the in-place trials
// need, for root, a file system that keeps the immutable mark, so that a folder takes no new file;
// the trials of other users' files need root, of the system or of a user namespace that maps other
// ids, and those printed by another user that this user reaches the temporary folder.
QString whyNot(Scenario scenario);

// A write-side call of a printout, as the shim told it: what it did, and to what.
struct Call {
    enum class Target {
        TheFile,
        ThePrintoutsFolder,   // the file's folder
        TheStagedFileBeside,  // the new file made beside it, to take its place
        TheUnnamedFileBeside,  // that file before it has a name
        ThePrivateFolder,
        TheBesideRecord,      // in the private folder, of the file staged beside
        TheStagedFile,        // the new file, in the private folder, to be copied over the file
        TheRecord,            // of that copy, in place
        TheUnplacedRecord,    // under its temporary name
        Other,
    };
    QString action;  // "create", "write", "sync", "truncate", "allocate", "rename", "unlink", ...
    Target target = Target::Other;
};

// A step of a printout: a call that does `action` ("sync") to `target`.
struct Step {
    QString action;
    Call::Target target = Call::Target::Other;
};

// Where a printout is killed: just before its n-th write-side call (`call` above 0; run to its end
// where it makes fewer), or just before the call that does the last of `steps`, each the first
// call after the one before that does it, as the shim finds them; with neither, nowhere, its calls
// only counted.
struct KillPoint {
    int call = 0;
    QList<Step> steps;
};

// The pages of the new printout, each its own block of noise: enough for its file to go out in
// several writes.
constexpr int kPages = 16;

// The write-side calls of one printout run to its end, in their order; nothing where it did not
// end well.
std::optional<QList<Call>> writeSideCalls(Scenario scenario);

// Where a write-side call is killed: before it, or, for a write, half-way through it.
enum class Kill { Before, HalfwayThrough };

// One trial: the printout killed at `at`, then the next start and printout, and the checks. The
// calls of a printout that ran to its end.
QList<Call> runTrial(Scenario scenario, const KillPoint& at, Figures& figures, Kill kill = Kill::Before);

// What becomes of the file meanwhile, between a kill inside the copy over it in place and the next
// start or printout, which then may not finish the copy.
enum class Meanwhile {
    Removed,
    Replaced,    // by a file made beside it and renamed over it
    MadeAgain,   // removed, and a new file made under its name, which takes back its inode
    CopiedOver,  // another file's content written over it where it stands
};
// What comes first after the kill: the next start, or the next printout (into another file) and
// then the next start.
enum class Next { Start, PrintoutThenStart };

struct AfterTheChange {
    QStringList told;    // by the start, a line each
    QStringList faults;  // the new printout not kept whole under the file's name in the private
                         // folder, or anything else left or changed
    QString whySkipped;  // the file system never gave the inode back
};

// A printout written in place killed half-way through the write at `at` (inside the copy), the
// file then changed, and the next steps.
AfterTheChange runAfterTheFileChanged(const KillPoint& at, Meanwhile meanwhile, Next next);

// A printout written in place killed at `at` (inside the copy), the file then replaced by another,
// and the next start killed just before its `call`-th write-side call (run to its end where it
// makes fewer); then a start ended while its message is up, then one whose box is closed, then
// another. Each start after the kill tells where the printout is kept, until its box is closed, and
// none after.
struct StartKilled {
    bool killed = false;  // the start, at that call
    QStringList faults;
};
StartKilled runStartKilled(const KillPoint& at, int call);

}  // namespace pdf_kill
