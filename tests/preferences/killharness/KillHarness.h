#pragma once
// The kill harness of backup, restore and the shut-down that folds the log into the file. The real
// program runs in a child process (DataCopyChild) that a preloaded shim (KillShim) kills just
// before its N-th write-side system call; then come the next start, a restore from the backup
// folder where a backup was killed, and the next backup into that folder. After them neither
// folder may hold a database and a logo of different sets, lose its database or a save only the
// log held as the kill came, or hold anything but those two files.
#include <QStringList>
#include <vector>

namespace kill_harness {

enum class Operation { Backup, Restore, ShutDown };

struct Scenario {
    const char* name;
    bool liveLogo;       // the data folder holds a logo
    bool backupLogo;     // the backup folder holds a logo
    bool earlierBackup;  // the backup folder holds a backup beforehand (always for a restore)
    int customers;       // rows that make both databases larger
    int saved = 0;       // customers the program saves just before, which then only the log holds
};

std::vector<Scenario> scenarios(Operation operation);
const char* nameOf(Operation operation);

struct Figures {
    int trials = 0;
    int killed = 0;  // the others ran to their end
    int mixedPairs = 0;
    int leftovers = 0;
    int lost = 0;        // a database missing or unsound, or of neither set
    QStringList faults;  // what went wrong, a line each
    void add(const Figures& other);
};

// Why the trials cannot run here, or nothing: where the kill shim cannot be preloaded.
QString whyNot();

// Runs the operation to its end once and says how many write-side calls it made; -1 when it
// did not run to its end.
int writeSideCalls(Operation operation, const Scenario& scenario);

// One trial: the operation killed just before its n-th write-side call (run to its end when it
// makes fewer), then the steps after it, each checked.
void runTrial(Operation operation, const Scenario& scenario, int n, Figures& figures);

}  // namespace kill_harness
