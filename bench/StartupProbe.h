#pragma once
// Start-up measured as a person sees it: a new process, from its launch until its main window
// is on screen with every page filled.
#include <QString>

namespace bench {

inline constexpr const char* kStartupProbeArgument = "--startup-probe";

// What the probe does once the main window is on screen, before it answers.
enum class ProbeEnd {
    MainWindow,        // nothing more
    RegisterOpen,      // opens the Register report, as its button does, and reads its total
    InventoryClicked,  // clicks the Inventory tab at once and waits until its rows show
};

// The child's side: starts the program as main() does, and once the main window has opened and
// painted (and the Register is open, or the Inventory tab's rows show, when asked), writes
// "ready <peak KiB> <click to rows ms> <longest busy ms>" to standard output and ends at once.
int runStartupProbe(int argc, char** argv);

struct StartupRun {
    double seconds = 0;
    long peakKib = 0;  // the child's peak resident memory
    // From the click on the Inventory tab until its rows show, and the longest the window's event
    // loop was held meanwhile.
    double clickToRowsMs = 0;
    double longestBusyMs = 0;
};

// Launches `executable` as a probe on the data folder of `configHome` (as $XDG_CONFIG_HOME; the
// rest of this process's environment goes with it) and waits for it to be ready.
// Throws std::runtime_error when it fails.
StartupRun timeStartup(const QString& executable, const QString& configHome, ProbeEnd end = ProbeEnd::MainWindow);

}  // namespace bench
