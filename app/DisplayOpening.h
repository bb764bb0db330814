#pragma once
// The application object, made on the display Qt opens for it.
#include "platform/ErrorGuard.h"
#include <memory>

namespace app {

// Where no display can be opened (none named, none answering, no such platform, no DRM device),
// Qt ends the program in an abort after warnings of its own, or opens a platform with no screen
// (linuxfb with no framebuffer) on which the first window would crash. Instead this says so on
// standard error in one line, with the reason Qt gives, as the command line's answers do
// ("Cobaltquill: cannot open a display (could not connect to display :1)"), and the program exits
// with status 1. `argc` must outlive the application.
std::unique_ptr<platform::GuardedApplication> applicationOnTheDisplay(int& argc, char** argv);

}  // namespace app
