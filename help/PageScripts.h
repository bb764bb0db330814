#pragma once
// Scripts that help page links run against the main window's script facade.
#include <QString>

namespace help {

class ScriptFacade;

// Apostrophes become double quotes, then the script runs in a fresh JavaScript engine
// whose global functions selectTab(name) and openWindow(name) reach `facade`. Errors
// beep and show the compile or run-time message with the line; a script that runs too
// long is stopped and reported as a run-time error at the line it was running.
void RunUHScript(const QString& scriptText, ScriptFacade* facade);

// Longest a page script may run.
inline constexpr int kScriptTimeLimitMs = 2000;

}  // namespace help
