/*
 * Chooses what to show at launch by whether the data folder exists, then sets the help geometry
 * whichever way that went. Later the menu action brings the registered main window forward through
 * the same AppState registry.
 */
#include "app/App.h"

#include "app/AppState.h"
#include "app/HelpGeometry.h"
#include "app/LicenseBox.h"
#include "app/MainWindowView.h"
#include "db/Database.h"
#include "platform/controls/ControlWindow.h"

namespace app {

App& App::instance() {
    static App application;
    return application;
}

void App::Event_Open() {
    // Only the data folder's existence marks an installed system.
    if (!db::dataFolderExists())
        platform::showInFront(licenseBox::instance());
    else if (MainWindowView* mainWindow = state().mainWindow())
        mainWindow->show();

    RuvEvazGlobals::UHelpWidth = 735;
    RuvEvazGlobals::UHelpHeight = 600;
    RuvEvazGlobals::UHelpTop = 90;
    RuvEvazGlobals::UHelpLeft = 250;
}

// The result is false whether or not a main window was registered.
bool App::_newWindow_Action() {
    if (MainWindowView* mainWindow = state().mainWindow()) mainWindow->show();
    return false;
}

}  // namespace app
