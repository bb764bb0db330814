#pragma once
// The help viewer's one entry point, called by the main window's Help menu item.
#include <QString>

namespace help {

class ScriptFacade;

// Brings the open help window forward with `startPage` (recorded in its history), or
// creates, sets up and shows a new one titled `title` on `helpFolder`. A missing help
// folder is reported and leaves the new window hidden until the next call. `facade`
// becomes the context of page scripts when a window is created. An empty `startPage`
// opens no page.
void RunRuvEvaz(const QString& helpFolder, const QString& title, const QString& startPage, ScriptFacade* facade);

}  // namespace help
