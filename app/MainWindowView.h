#pragma once
// What the application core needs of the main window, which lives in a folder built on top
// of it: the main window folder registers one with the application state at start-up.
#include <functional>

namespace app {

class MainWindowView {
public:
    virtual ~MainWindowView() = default;
    // The open main window in front, or a new one that has loaded every page.
    virtual void show() = 0;
    // Closes the main window when one is open, without asking about unsaved work; creates none.
    virtual void close() = 0;
    // Runs `then` once no document tab holds unsaved work: each tab that does asks its save
    // question in turn, and `then` follows the last answer; closing a question stops there.
    // At once when no main window is open.
    virtual void leaveDocumentsThen(std::function<void()> then) = 0;
    // The refreshes that follow a successful first-run creation, in this order:
    // newInvoiceNumber, newEstimateNumber, customerListRefresh, customerPopupRefresh,
    // estCustomerPopupRefresh, projectListRefresh, inventoryListRefresh, serviceListRefresh,
    // and the Projects tab's customer pop-up (ttCustomerRefresh), so that a project can be
    // started with a customer right after the first run.
    virtual void refreshAllPages() = 0;
};

}  // namespace app
