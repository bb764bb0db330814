// Every kill trial of a printout into a PDF file (scripts/kill-harness.sh): killed at each of
// its write-side calls in turn, before each and half-way through each write, and once run to its
// end. Prints the figures and every fault.
#include "PdfKillTrials.h"
#include <QGuiApplication>
#include <cstdio>
#include <utility>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    bool whole = true;
    using pdf_kill::Scenario;
    for (const auto& [scenario, name] :
         {std::pair{Scenario::Beside, "PDF printout"},
          std::pair{Scenario::BesideNamedFromTheStart, "PDF printout where no file is made without a name"},
          std::pair{Scenario::InPlace, "PDF printout in place"},
          std::pair{Scenario::AnotherUsersFile, "PDF printout by root over another user's file"},
          std::pair{Scenario::SharedGroupsFile, "PDF printout over a file of a shared group"},
          std::pair{Scenario::FileNotToBeGiven, "PDF printout over another user's file, in place"}}) {
        const QString whyNot = pdf_kill::whyNot(scenario);
        if (!whyNot.isEmpty()) {
            std::printf("%s: skipped, %s\n", name, whyNot.toUtf8().constData());
            continue;
        }
        const std::optional<QList<pdf_kill::Call>> made = pdf_kill::writeSideCalls(scenario);
        const int calls = made ? int(made->size()) : -1;
        std::printf("%s: %d write-side calls\n", name, calls);
        pdf_kill::Figures figures;
        if (!made) figures.faults << QStringLiteral("the printout did not run");
        // Nothing counted is nothing tried: the shim that counts and kills was not loaded.
        if (calls == 0) figures.faults << QStringLiteral("the printout made no write-side call the shim saw");
        for (int n = 1; n <= calls; ++n) pdf_kill::runTrial(scenario, {n, {}}, figures);
        pdf_kill::runTrial(scenario, {}, figures);
        // Again with each write cut half-way, as a kill while a long one is under way.
        for (int n = 1; n <= calls; ++n) pdf_kill::runTrial(scenario, {n, {}}, figures, pdf_kill::Kill::HalfwayThrough);
        std::printf("%s: %d trials, %d killed, %d mixed, %d with leftovers, %d lost, %d with another owner, group or "
                    "mode\n",
                    name, figures.trials, figures.killed, figures.mixed, figures.leftovers, figures.lost,
                    figures.changedHands);
        for (const QString& fault : figures.faults) std::printf("%s\n", fault.toUtf8().constData());
        whole = whole && figures.faults.isEmpty();
    }
    return whole ? 0 : 1;
}
