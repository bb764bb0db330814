#pragma once
// The options a Linux program answers in the terminal: --help and --version, read before any
// window or display is needed.
#include <optional>

namespace app {

// Prints the help or the version when `argv` asks for either and gives the exit status; nothing
// otherwise, and the program starts. Other options are left to Qt, which reads its own.
std::optional<int> answerCommandLine(int argc, char** argv);

}  // namespace app
