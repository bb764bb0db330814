#pragma once
// The hub of the program: the tab panel with its seven pages, each page's operations held
// by a class of its own folder, and the menu commands answered while it is in front.
#include "platform/controls/ControlWindow.h"
#include <functional>
#include <memory>

namespace customers {
class CustomersTab;
}
namespace catalog {
class CatalogueTab;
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

    customers::CustomersTab& customersTab() const { return *customersTab_; }
    catalog::CatalogueTab& inventoryTab() const { return *inventoryTab_; }
    catalog::CatalogueTab& servicesTab() const { return *servicesTab_; }
    invoices::InvoiceTab& invoiceTab() const { return *invoiceTab_; }
    estimates::EstimateTab& estimateTab() const { return *estimateTab_; }
    projects::ProjectsTab& projectsTab() const { return *projectsTab_; }

    // Runs `then` once neither document tab holds unsaved work: the Invoice tab's question,
    // then the Estimate tab's, each asked only where work would be lost.
    void leaveDocumentsThen(std::function<void()> then);
    // Closes the window without asking: for code that replaces what the tabs show.
    void closeUnasked();

    void checkTabPreference();
    // Fills every page from the database: at opening, and once the first run has created it.
    void refreshAllPages();
    static QString formatCurrency(double amount, bool withDollarSign);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The close box and "Close" ask about the document tabs' unsaved work first.
    void closeEvent(QCloseEvent* event) override;

private:
    void openEvent();
    bool readListsAhead_ = false;  // once the window has painted
    void addMenuHandlers();
    void enableMenuItems();
    void selectHelp();

    std::unique_ptr<customers::CustomersTab> customersTab_;
    std::unique_ptr<catalog::CatalogueTab> inventoryTab_;
    std::unique_ptr<catalog::CatalogueTab> servicesTab_;
    std::unique_ptr<invoices::InvoiceTab> invoiceTab_;
    std::unique_ptr<estimates::EstimateTab> estimateTab_;
    std::unique_ptr<projects::ProjectsTab> projectsTab_;
    std::unique_ptr<ReportsTab> reportsTab_;
    bool closingUnasked_ = false;
};

}  // namespace mainwindow
