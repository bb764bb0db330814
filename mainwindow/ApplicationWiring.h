#pragma once
// Registers with the application state, at start-up, what the folders below the main window
// reach through it: the main window itself and every command's work.
namespace mainwindow {

void wireApplication();

}  // namespace mainwindow
