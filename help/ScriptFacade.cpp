#include "ScriptFacade.h"
#include "HelpGlobals.h"

namespace help {

ScriptFacade::~ScriptFacade() {
    // Scripts must never reach a facade that is gone.
    if (RuvEvazGlobals::UHScriptObject == this) RuvEvazGlobals::UHScriptObject = nullptr;
}

}  // namespace help
