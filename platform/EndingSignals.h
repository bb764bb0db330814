#pragma once
// A logout, a shutdown or Ctrl+C in a terminal (SIGTERM, SIGHUP, SIGINT) ends the program through
// its event loop, as Quit does, rather than at once, with the last saves left outside the books'
// file. The handler only writes a byte to a pipe, all a handler may safely do; the window thread
// reads it and quits.
#include <functional>

namespace platform {

// Runs `quit` on the window thread, once, when one of those signals comes; a second one of the
// same kind ends the program at once, as it would have. A signal ignored when the program started
// (nohup) stays ignored. On the window thread, with the application made; once per process.
void quitOnEndingSignals(std::function<void()> quit);

}  // namespace platform
