#pragma once
// Start-up measured as a person sees it: a new process, from its launch until its main window
// is on screen with every page filled.
#include <QString>

namespace bench {

inline constexpr const char* kStartupProbeArgument = "--startup-probe";

// The child's side: starts the program as main() does, and once the main window has opened and
// painted, writes "ready <peak KiB>" to standard output and ends at once.
int runStartupProbe(int argc, char** argv);

struct StartupRun {
    double seconds = 0;
    long peakKib = 0;  // the child's peak resident memory
};

// Launches `executable` as a probe (with this process's environment) and waits for it to be ready.
// Throws std::runtime_error when it fails.
StartupRun timeStartup(const QString& executable);

}  // namespace bench
