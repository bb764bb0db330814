#pragma once
// The hub of the program: the tab panel with its seven pages, each page's operations held
// by a class of its own subsystem, and the menu commands answered while it is in front.
#include "WindowOpeners.h"
#include "platform/controls/ControlWindow.h"
#include <memory>

namespace customers {
class CustomersTab;
}
namespace catalog {
class InventoryTab;
class ServicesTab;
}
namespace invoices {
class InvoiceTab;
}
namespace estimates {
class EstimateTab;
}
namespace projects {
class ProjectsTab;
}

namespace mainwindow {

class ReportsTab;

class MainWindow : public platform::ControlWindow {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // The open main window, or a new one that has loaded every page and is shown.
    static MainWindow* instance();

    // The unsaved-changes flag of the Invoice and Estimate editors and the project timer.
    bool dirty = false;

    customers::CustomersTab& customersTab() const { return *customersTab_; }
    catalog::InventoryTab& inventoryTab() const { return *inventoryTab_; }
    catalog::ServicesTab& servicesTab() const { return *servicesTab_; }
    invoices::InvoiceTab& invoiceTab() const { return *invoiceTab_; }
    estimates::EstimateTab& estimateTab() const { return *estimateTab_; }
    projects::ProjectsTab& projectsTab() const { return *projectsTab_; }
    WindowOpeners& windowOpeners() { return openers_; }

    void checkTabPreference();
    void invoiceTabFocus();
    // Fills every page from the database: at opening, and once the first run has created it.
    void refreshAllPages();
    static QString formatCurrency(double amount, bool withDollarSign);

protected:
    void changeEvent(QEvent* event) override;

private:
    void wireTabs();
    void openEvent();
    void activateEvent();
    void addMenuHandlers();
    void enableMenuItems();
    void selectHelp();

    WindowOpeners openers_;
    std::unique_ptr<customers::CustomersTab> customersTab_;
    std::unique_ptr<catalog::InventoryTab> inventoryTab_;
    std::unique_ptr<catalog::ServicesTab> servicesTab_;
    std::unique_ptr<invoices::InvoiceTab> invoiceTab_;
    std::unique_ptr<estimates::EstimateTab> estimateTab_;
    std::unique_ptr<projects::ProjectsTab> projectsTab_;
    std::unique_ptr<ReportsTab> reportsTab_;
};

}  // namespace mainwindow
