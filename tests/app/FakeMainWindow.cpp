/*
 * Hooks a fake main window and a quit counter into the application for one test, then unhooks
 * both.
 */
#include "FakeMainWindow.h"

#include "app/AppState.h"
#include "app/Menu.h"

namespace app_testing {

LinkedApplication::LinkedApplication() {
    platform::MenuRouter::reset();
    app::Menu().setQuitAction([this] { ++quits; });
    app::state().setMainWindow(&link);
}

LinkedApplication::~LinkedApplication() {
    app::state().setMainWindow(nullptr);
    platform::MenuRouter::reset();
}

}  // namespace app_testing
