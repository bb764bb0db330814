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
    // The refreshes that follow a successful first-run creation, in this order:
    // newInvoiceNumber, newEstimateNumber, customerListRefresh, customerPopupRefresh,
    // estCustomerPopupRefresh, projectListRefresh, inventoryListRefresh, serviceListRefresh,
    // and the Projects tab's customer pop-up (ttCustomerRefresh), so that a project can
    // be started with a customer right after the first run.
    virtual void refreshAfterDatabaseCreation() = 0;
};

void setMainWindowLink(MainWindowLink* link);  // nullptr removes it
MainWindowLink* mainWindowLink();  // nullptr until installed

}  // namespace app
