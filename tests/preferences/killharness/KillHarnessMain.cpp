// The whole kill harness (scripts/kill-harness.sh): every scenario of backup, restore and shut-down,
// killed at each of its write-side calls in turn and once run to its end. Prints the figures of
// each operation, every fault found, and a closing count of trials passed and failed.
#include "KillHarness.h"
#include "platform/ErrorGuard.h"
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::GuardedApplication application(argc, argv);
    using namespace kill_harness;
    if (const QString why = whyNot(); !why.isEmpty()) {
        std::printf("backup, restore and shut-down: skipped, %s\n", why.toUtf8().constData());
        return 0;
    }
    Figures all;
    for (const Operation operation : {Operation::Backup, Operation::Restore, Operation::ShutDown}) {
        Figures figures;
        for (const Scenario& scenario : scenarios(operation)) {
            const int calls = writeSideCalls(operation, scenario);
            std::printf("%s %s: %d write-side calls\n", nameOf(operation), scenario.name, calls);
            std::fflush(stdout);
            if (calls < 0) figures.faults << QStringLiteral("%1 %2 did not run").arg(nameOf(operation), scenario.name);
            // Nothing counted is nothing tried: the shim that counts and kills was not loaded.
            if (calls == 0)
                figures.faults << QStringLiteral("%1 %2 made no write-side call the shim saw")
                                      .arg(nameOf(operation), scenario.name);
            for (int n = 1; n <= calls + 1; ++n) runTrial(operation, scenario, n, figures);
        }
        std::printf("%s: %d trials, %d killed, %d mixed pairs, %d with leftovers, %d lost\n", nameOf(operation),
                    figures.trials, figures.killed, figures.mixedPairs, figures.leftovers, figures.lost);
        std::fflush(stdout);
        all.add(figures);
    }
    for (const QString& fault : all.faults) std::printf("%s\n", fault.toUtf8().constData());
    QStringList failedTrials;
    for (const QString& fault : all.faults) {
        const QString trial = fault.section(QStringLiteral(": "), 0, 0);
        if (!failedTrials.contains(trial)) failedTrials << trial;
    }
    std::printf("%lld passed, %lld failed\n", qlonglong(all.trials - failedTrials.size()), qlonglong(failedTrials.size()));
    return all.faults.isEmpty() ? 0 : 1;
}
