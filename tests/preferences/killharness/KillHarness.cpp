/*
 * Runs one operation in a child process, has it killed at a chosen call, and judges both data
 * folders after the steps that follow. Each trial has temporary folders of its own, filled before
 * any child starts. The counting run supplies the bound for the numbers that trials are then run
 * with. A trial's verdicts gather in one object, which adds them to the caller's figures as it
 * goes out of scope, early returns included.
 */
#include "KillHarness.h"
#include "ChildProcess.h"
#include "DataSets.h"
#include <QDir>
#include <QTemporaryDir>
#include <optional>

namespace kill_harness {

namespace {

// Both names are five characters long, which the fault text relies on when it names a logo by its
// first five bytes.
const QString kLive = QStringLiteral("Set A");
const QString kBackedUp = QStringLiteral("Set B");

// A child that has not ended after this long hangs; the harness ends it and says so.
constexpr int kHangMilliseconds = 120000;

// Both flags stay false for a child that hung or ended with a failure code.
struct Run {
    bool finished = false;  // printed "done" and ended well
    bool killed = false;
    QByteArray output;
};

// One trial's folders: the data folder under its own configuration folder, and the backup folder.
class Workspace {
public:
    Workspace() {
        QDir(root_.path()).mkpath("config/Cobaltquill Data");
        QDir(root_.path()).mkpath("share");
        QDir(root_.path()).mkpath("stick");
        QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString dataFolder() const { return root_.filePath("config/Cobaltquill Data"); }
    QString backupFolder() const { return root_.filePath("stick"); }

    // With `killAt` the shim is preloaded: above 0 it kills just before that write-side call, at 0
    // it only counts them.
    Run run(const QStringList& arguments, std::optional<int> killAt = std::nullopt) const {
        using testing_support::ChildSetup;
        ChildSetup setup = ChildSetup()
                               .errorsTo(ChildSetup::Errors::Forwarded)
                               .variable("XDG_CONFIG_HOME", root_.filePath("config"))
                               .variable("XDG_DATA_HOME", root_.filePath("share"))
                               .variable("QT_QPA_PLATFORM", "offscreen");
        // Without `killAt` the child finds no hooks, runs unhindered and prints "writes: 0".
        if (killAt) setup.preloading(KILL_SHIM).variable("COBALTQUILL_KILL_AT", QString::number(*killAt));
        const testing_support::ChildEnd end =
            testing_support::runProgram(DATA_COPY_CHILD, arguments, setup, kHangMilliseconds);
        Run run;
        if (!end.ended) {
            run.output = "hung";
            return run;
        }
        run.output = end.output;
        run.killed = end.signal != 0;
        // The line break before "done" makes it a line of its own, so a shown message that merely
        // ends in the word does not count.
        run.finished = end.succeeded() && run.output.contains("\ndone\n");
        return run;
    }

private:
    QTemporaryDir root_;
};

// What the child is asked to do: the operation, its folder, and the customers it saves first.
QStringList argumentsOf(const Workspace& workspace, Operation operation, const Scenario& scenario) {
    return {nameOf(operation), workspace.backupFolder(), QString::number(scenario.saved)};
}

// A restore gets its backup whatever `earlierBackup` says. The workspace must be fresh, as placing
// a set over another throws.
void prepare(const Workspace& workspace, Operation operation, const Scenario& scenario) {
    placeSet(workspace.dataFolder(), kLive, scenario.customers, scenario.liveLogo);
    if (operation == Operation::Restore || scenario.earlierBackup)
        placeSet(workspace.backupFolder(), kBackedUp, scenario.customers, scenario.backupLogo);
}

// Records what is wrong with one trial.
class Findings {
public:
    Findings(Figures& figures, QString trial) : figures_(figures), trial_(std::move(trial)) {}
    // The flags add 0 or 1, so a trial that finds mixed pairs in three checks still counts as one.
    ~Findings() {
        figures_.mixedPairs += mixed_;
        figures_.leftovers += leftover_;
        figures_.lost += lost_;
    }

    // Returns whether to go on: after an unfinished step the later checks would judge folders that
    // no complete run left.
    bool ran(const Run& run, const char* step) {
        if (!run.finished) fault(QStringLiteral("%1 did not finish: %2").arg(step, QString::fromUtf8(run.output)));
        return run.finished;
    }
    // The folder holds one of `sets` whole (nothing at all counts as whole when `mayBeEmpty`),
    // and nothing besides.
    void whole(const QString& folder, const char* which, const QList<Pair>& sets, bool mayBeEmpty = false) {
        const Pair pair = pairIn(folder);
        const QStringList stray = strayEntries(folder);
        if (!stray.isEmpty()) {
            leftover_ = true;
            fault(QStringLiteral("%1 holds %2").arg(which, stray.join(", ")));
        }
        if (sets.contains(pair) || (mayBeEmpty && pair == Pair{})) return;
        // A sound database of either set with the wrong logo is a mix, such as "Set A" beside the
        // logo of "Set B". A missing, unsound or foreign database is a loss, whatever logo stands
        // there.
        const bool known = pair.company == kLive || pair.company == kBackedUp;
        (known ? mixed_ : lost_) = true;
        fault(QStringLiteral("%1 holds %2 with %3")
                  .arg(which, pair.company.isEmpty() ? "no sound database" : pair.company,
                       pair.logo ? "a logo of " + QString::fromUtf8(pair.logo->left(5)) : "no logo"));
    }
    void same(const QString& folder, const char* which, const Pair& expected) { whole(folder, which, {expected}); }
    // The folder's database holds the customers saved into `live` before the operation where it is
    // that set, and none where it is another.
    void keptSaves(const QString& folder, const char* which, const Pair& live, int saved) {
        // With 500 saved, a restore killed early must leave "Set A" with all 500, and one that got
        // through leaves "Set B" with 0. An unreadable database gives -1, which matches neither.
        const int expected = pairIn(folder) == live ? saved : 0;
        const int found = savedIn(folder);
        if (found == expected) return;
        lost_ = true;
        fault(QStringLiteral("%1 holds %2 of the %3 customers saved").arg(which).arg(found).arg(expected));
    }

private:
    // KillHarnessMain takes the text before the first ": " as the trial's name when it counts
    // failed trials, so a scenario's name must not contain ": ".
    void fault(const QString& text) { figures_.faults << trial_ + ": " + text; }
    Figures& figures_;
    QString trial_;
    bool mixed_ = false;
    bool leftover_ = false;
    bool lost_ = false;
};

}  // namespace

// The values stand in the order of Scenario's fields, with `saved` 0 where left out. Cases with a
// logo on one side only matter most: a database changed without its logo, or a logo not removed,
// then shows as a mixed pair.
std::vector<Scenario> scenarios(Operation operation) {
    if (operation == Operation::Backup)
        return {{"over an earlier backup", true, true, true, 0},
                {"without a live logo", false, true, true, 0},
                {"into an empty folder", true, false, false, 0},
                {"of a larger database", true, false, true, 3000}};
    if (operation == Operation::Restore)
        return {{"with logos on both sides", true, true, true, 0},
                {"of a backup without a logo", true, false, true, 0},
                {"without a live logo", false, true, true, 0},
                {"of a larger database", true, true, true, 3000},
                {"over a save only the log holds", true, true, true, 0, 500}};
    return {{"of a save only the log holds", true, false, false, 0, 500},
            {"of a larger database and a larger save", false, false, false, 3000, 3000}};
}

// The words are also the child's first argument, so they must match those DataCopyChild compares
// with.
const char* nameOf(Operation operation) {
    switch (operation) {
    case Operation::Backup: return "backup";
    case Operation::Restore: return "restore";
    case Operation::ShutDown: break;
    }
    return "shutdown";
}

void Figures::add(const Figures& other) {
    trials += other.trials;
    killed += other.killed;
    mixedPairs += other.mixedPairs;
    leftovers += other.leftovers;
    lost += other.lost;
    faults += other.faults;
}

QString whyNot() { return testing_support::whyNotPreloadable(KILL_SHIM); }

int writeSideCalls(Operation operation, const Scenario& scenario) {
    const Workspace workspace;
    prepare(workspace, operation, scenario);
    const Run run = workspace.run(argumentsOf(workspace, operation, scenario), 0);
    // Skips the eight characters of "writes: " and reads up to the line's end: "writes: 37" gives
    // 37.
    const qsizetype at = run.output.indexOf("writes: ");
    return run.finished && at >= 0 ? run.output.mid(at + 8).split('\n').front().toInt() : -1;
}

void runTrial(Operation operation, const Scenario& scenario, int n, Figures& figures) {
    const Workspace workspace;
    prepare(workspace, operation, scenario);
    Findings findings(figures, QStringLiteral("%1 %2, killed at %3").arg(nameOf(operation), scenario.name).arg(n));
    ++figures.trials;
    // No count of customers is passed, which the child reads as 0, so these later steps save
    // nothing new.
    const QStringList backup{"backup", workspace.backupFolder()};
    const QStringList restore{"restore", workspace.backupFolder()};
    const Pair live = setOf(kLive, scenario.liveLogo);
    const Pair backedUp = setOf(kBackedUp, scenario.backupLogo);

    // When `n` lies past the last call the child ends by itself, and the trial goes on with the
    // same checks.
    const Run killed = workspace.run(argumentsOf(workspace, operation, scenario), n);
    if (killed.killed)
        ++figures.killed;
    else if (!findings.ran(killed, "the operation"))
        return;
    // The start must come before any look at the data folder: the checks read the database file
    // without its log, and it is this run, ending in a shut-down, that brings saved rows into the
    // file.
    if (!findings.ran(workspace.run({"start"}), "the next start")) return;
    findings.keptSaves(workspace.dataFolder(), "the data folder", live, scenario.saved);

    if (operation == Operation::ShutDown) {
        findings.same(workspace.dataFolder(), "the data folder", live);
    } else if (operation == Operation::Backup) {
        findings.same(workspace.dataFolder(), "the data folder", live);
        // What the backup folder now holds, restored: the earlier backup or the new one, whole.
        if (!findings.ran(workspace.run(restore), "the restore after it")) return;
        // Without an earlier backup, a kill before the new one is in place leaves nothing to
        // restore, so the data folder must still be the live set and the backup folder may be
        // empty.
        const QList<Pair> either = scenario.earlierBackup ? QList<Pair>{live, backedUp} : QList<Pair>{live};
        findings.whole(workspace.dataFolder(), "the restored data folder", either);
        findings.whole(workspace.backupFolder(), "the backup folder", either, !scenario.earlierBackup);
    } else {
        findings.whole(workspace.dataFolder(), "the data folder", {live, backedUp});
        findings.same(workspace.backupFolder(), "the backup folder", backedUp);
    }
    if (!findings.ran(workspace.run(backup), "the next backup")) return;
    // The expected pair is read from the data folder, since after a killed restore either set may
    // rightly be there.
    findings.same(workspace.backupFolder(), "the next backup", pairIn(workspace.dataFolder()));
    findings.whole(workspace.dataFolder(), "the data folder at the end", {live, backedUp});
}

}  // namespace kill_harness
