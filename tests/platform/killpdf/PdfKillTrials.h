#pragma once
// The kill trials of a printout into a PDF file: a child process (StagedPdfChild) prints over
// an earlier PDF and is killed by the preloaded shim (KillShim) just before its n-th write-side
// call; then the next printout into that folder runs. After it the file must be the earlier
// PDF or the new one whole, and the folder must hold nothing else but the next printout's file.
#include <QStringList>

namespace pdf_kill {

struct Figures {
    int trials = 0;
    int killed = 0;  // the others ran to their end
    int mixed = 0;   // the file neither the earlier PDF nor the new one whole
    int leftovers = 0;
    int lost = 0;  // no file under the name
    QStringList faults;  // what went wrong, a line each
};

// The write-side calls of one printout run to its end; -1 when it did not end well.
int writeSideCalls();

// One trial: the printout killed just before its n-th write-side call (run to its end when it
// makes fewer), then the next printout into the folder, and the checks.
void runTrial(int n, Figures& figures);

}  // namespace pdf_kill
