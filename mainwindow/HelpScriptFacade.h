#pragma once
// What help page scripts may do to the main window: bring a page to the front or open one
// of the windows its menus open. It always acts on the main window of the moment.
#include "help/ScriptFacade.h"

namespace mainwindow {

help::ScriptFacade& helpScriptFacade();

}  // namespace mainwindow
