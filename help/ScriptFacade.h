#pragma once
// What a help page script may do to the running program: a few harmless main-window
// operations, reached by name. The main window implements it; scripts never see the
// window itself.
#include <QString>

namespace help {

class ScriptFacade {
public:
    virtual ~ScriptFacade();
    // Brings the main window forward on the tab with this caption ("Invoice", "Customers"...).
    // False when there is no such tab.
    virtual bool selectTab(const QString& tabName) = 0;
    // Opens one of the program's windows by the name its menu item shows ("Preferences",
    // "Report Chooser", "Go To Invoice").
    // False when there is no such window.
    virtual bool openWindow(const QString& windowName) = 0;
};

}  // namespace help
