// Every kill trial of a printout into a PDF file (scripts/kill-harness.sh): killed at each of
// its write-side calls in turn and once run to its end. Prints the figures and every fault.
#include "PdfKillTrials.h"
#include <QGuiApplication>
#include <cstdio>
#include <utility>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    bool whole = true;
    for (const auto& [scenario, name] : {std::pair{pdf_kill::Scenario::Beside, "PDF printout"},
                                         std::pair{pdf_kill::Scenario::InPlace, "PDF printout in place"}}) {
        if (scenario == pdf_kill::Scenario::InPlace && !pdf_kill::canWriteInPlace()) {
            std::printf("%s: skipped, no folder here takes no new file from root\n", name);
            continue;
        }
        const int calls = pdf_kill::writeSideCalls(scenario);
        std::printf("%s: %d write-side calls\n", name, calls);
        pdf_kill::Figures figures;
        if (calls < 0) figures.faults << QStringLiteral("the printout did not run");
        for (int n = 1; n <= calls + 1; ++n) pdf_kill::runTrial(scenario, n, figures);
        std::printf("%s: %d trials, %d killed, %d mixed, %d with leftovers, %d lost\n", name, figures.trials,
                    figures.killed, figures.mixed, figures.leftovers, figures.lost);
        for (const QString& fault : figures.faults) std::printf("%s\n", fault.toUtf8().constData());
        whole = whole && figures.faults.isEmpty();
    }
    return whole ? 0 : 1;
}
