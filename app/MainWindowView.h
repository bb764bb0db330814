#pragma once
// What the application core needs of the main window, which lives in a folder built on top
// of it: the main window folder registers one with the application state at start-up.
namespace app {

class MainWindowView {
public:
    virtual ~MainWindowView() = default;
    // The open main window in front, or a new one that has loaded every page.
    virtual void show() = 0;
    // Closes the main window when one is open; creates none.
    virtual void close() = 0;
    // The refreshes that follow a successful first-run creation, in this order:
    // newInvoiceNumber, newEstimateNumber, customerListRefresh, customerPopupRefresh,
    // estCustomerPopupRefresh, projectListRefresh, inventoryListRefresh, serviceListRefresh,
    // and the Projects tab's customer pop-up (ttCustomerRefresh), so that a project can be
    // started with a customer right after the first run.
    virtual void refreshAllPages() = 0;
};

}  // namespace app
