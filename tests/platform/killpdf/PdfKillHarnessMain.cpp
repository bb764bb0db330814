// Every kill trial of a printout into a PDF file (scripts/kill-harness.sh): killed at each of
// its write-side calls in turn and once run to its end. Prints the figures and every fault.
#include "PdfKillTrials.h"
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int calls = pdf_kill::writeSideCalls();
    std::printf("PDF printout: %d write-side calls\n", calls);
    pdf_kill::Figures figures;
    if (calls < 0) figures.faults << QStringLiteral("the printout did not run");
    for (int n = 1; n <= calls + 1; ++n) pdf_kill::runTrial(n, figures);
    std::printf("PDF printout: %d trials, %d killed, %d mixed, %d with leftovers, %d lost\n", figures.trials,
                figures.killed, figures.mixed, figures.leftovers, figures.lost);
    for (const QString& fault : figures.faults) std::printf("%s\n", fault.toUtf8().constData());
    return figures.faults.isEmpty() ? 0 : 1;
}
