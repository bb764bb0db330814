#pragma once
// The options a Linux program answers in the terminal: --help and --version, read before any
// window or display is needed.
#include <optional>

namespace app {

// Prints the help or the version when `argv` asks for either, or refuses an option neither this
// program nor Qt knows, or an argument that is not an option (it opens no files), and gives the
// exit status; nothing otherwise, and the program starts.
// Qt's own options (-platform, -style, -reverse ...) are left in argv for Qt to read.
std::optional<int> answerCommandLine(int argc, char** argv);

}  // namespace app
