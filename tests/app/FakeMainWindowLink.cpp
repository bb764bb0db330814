/*
 * Gives one test a fake main window link and a counting quit action, then removes both.
 */
#include "FakeMainWindowLink.h"

#include "app/Menu.h"

namespace app_testing {

LinkedApplication::LinkedApplication() {
    platform::MenuRouter::reset();
    app::Menu().setQuitAction([this] { ++quits; });
    app::setMainWindowLink(&link);
}

LinkedApplication::~LinkedApplication() {
    app::setMainWindowLink(nullptr);
    platform::MenuRouter::reset();
}

}  // namespace app_testing
