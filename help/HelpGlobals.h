#pragma once
// State of the help viewer that outlives any help window. The window geometry lives
// beside the application's start-up values in app/HelpGeometry.h.
#include "app/HelpGeometry.h"

namespace help {
class ScriptFacade;
}

namespace RuvEvazGlobals {

// The context of page scripts; null until the first help window is created, and
// cleared when the facade goes away.
inline help::ScriptFacade* UHScriptObject = nullptr;

}  // namespace RuvEvazGlobals
