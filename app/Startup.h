#pragma once
// The program's entry: everything before the event loop, then the loop.
namespace app {

// The application name, pictures, the application object with its menu bar and "newWindow"
// handler, the main window (when the main window folder has registered it), and the application's
// Open event, deferred until the event loop runs. Needs a running QApplication.
void startUp();

// After the event loop: the menus of every window still open go with the menu bar, then the
// windows themselves, then the connection the program keeps to the books.
void shutDown();

int runCobaltquill(int argc, char** argv);

}  // namespace app
