#pragma once
// The kill trials of a printout into a PDF file: a child process (StagedPdfChild) prints over
// an earlier PDF and is killed by the preloaded shim (KillShim) just before its n-th write-side
// call; then the next printout runs (in this process). After it the file must be the earlier PDF
// or the new one whole, and nothing else may be left: not in the file's folder, not in the private
// folder where a file written in place is staged.
#include <QStringList>

namespace pdf_kill {

enum class Scenario {
    Beside,   // the new file staged beside the earlier one, the next printout into that folder
    InPlace,  // the folder read-only, the earlier file written in place, the next printout elsewhere
};

struct Figures {
    int trials = 0;
    int killed = 0;  // the others ran to their end
    int mixed = 0;   // the file neither the earlier PDF nor the new one whole
    int leftovers = 0;
    int lost = 0;  // no file under the name
    QStringList faults;  // what went wrong, a line each
};

// Whether the in-place trials can run here: root needs a file system that keeps the immutable
// mark to make a folder that takes no new file.
bool canWriteInPlace();

// The write-side calls of one printout run to its end; -1 when it did not end well.
int writeSideCalls(Scenario scenario);

// One trial: the printout killed just before its n-th write-side call (run to its end when it
// makes fewer), then the next printout, and the checks.
void runTrial(Scenario scenario, int n, Figures& figures);

}  // namespace pdf_kill
