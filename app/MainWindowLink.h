#pragma once
// What the application core needs of the main window, which lives in a folder built on top of it.
// The main window folder installs the real link at start-up.
class QWidget;

namespace app {

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;
    virtual QWidget* showMainWindow() = 0;   // accessor, then Show (creates one when none is open)
    virtual void closeMainWindow() = 0;      // only when one is open
    // The number and list refreshes that follow a successful first-run creation.
    virtual void refreshAfterDatabaseCreation() = 0;
};

void setMainWindowLink(MainWindowLink* link);
MainWindowLink* mainWindowLink();  // nullptr until installed

}  // namespace app
