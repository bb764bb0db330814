#pragma once
// Gives the application core its way to the main window (see app/MainWindowLink.h).
namespace mainwindow {

void installMainWindowLink();

}  // namespace mainwindow
