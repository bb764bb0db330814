#include "MainWindow.h"
#include "ReportsTab.h"
#include "app/Menu.h"
#include "app/TaxSwitch.h"
#include "catalog/InventoryTab.h"
#include "catalog/ServicesTab.h"
#include "customers/CustomersTab.h"
#include "db/Database.h"
#include "estimates/EstimateTab.h"
#include "invoices/InvoiceTab.h"
#include "payments/PaymentEntry.h"
#include "platform/Conversions.h"
#include "platform/ErrorGuard.h"
#include "printing/LayoutChoice.h"
#include "projects/ProjectsTab.h"
#include "tables/CustomersTabTable.h"
#include "tables/EstimateTabTable.h"
#include "tables/InventoryTabTable.h"
#include "tables/InvoiceTabTable.h"
#include "tables/ProjectsTabTable.h"
#include "tables/TabPanelTable.h"
#include <QEvent>

namespace mainwindow {

MainWindow::MainWindow() : ControlWindow("Cobaltquill 1.0", 735, 650) {
    app::Menu().attachTo(this);
    // The pages' classes register their handlers first: the controls' Open handlers run
    // while the tables are built.
    customersTab_ = std::make_unique<customers::CustomersTab>(*this);
    inventoryTab_ = std::make_unique<catalog::InventoryTab>(*this);
    servicesTab_ = std::make_unique<catalog::ServicesTab>(*this);
    invoiceTab_ = std::make_unique<invoices::InvoiceTab>(*this);
    estimateTab_ = std::make_unique<estimates::EstimateTab>(*this);
    projectsTab_ = std::make_unique<projects::ProjectsTab>(*this);
    reportsTab_ = std::make_unique<ReportsTab>(*this, openers_);
    wireTabs();
    addMenuHandlers();

    build(tabPanelControls());
    build(estimateTabControls());
    build(invoiceTabControls());
    build(projectsTabControls());
    build(customersTabControls());
    build(inventoryTabControls());
    build(servicesTabControls());
}

MainWindow::~MainWindow() = default;

MainWindow* MainWindow::instance() {
    if (MainWindow* open = platform::SingleWindow<MainWindow>::ifOpen()) return open;
    MainWindow* window = platform::SingleWindow<MainWindow>::get();
    window->openEvent();
    window->show();
    return window;
}

void MainWindow::wireTabs() {
    customersTab_->projectListRefresh = [this] { projectsTab_->projectListRefresh(); };
    customersTab_->ttCustomerRefresh = [this] { projectsTab_->ttCustomerRefresh(); };
    invoiceTab_->fillPaymentWindow = [this] { payments::fillPaymentWindow(*this); };
    invoiceTab_->determineInvoiceLayout = [this] { printing::determineInvoiceLayout(*this); };
    estimateTab_->determineEstimateLayout = [this] { printing::determineEstimateLayout(*this); };
}

void MainWindow::openEvent() {
    if (db::dataFolderExists()) {
        refreshAllPages();
        platform::guarded([this] { checkTabPreference(); });
    }
    centerOnMainScreen();
    app::taxSwitch = true;
}

void MainWindow::refreshAllPages() {
    // Each step reports its own failure; none of them stops the ones after it.
    const std::function<void()> steps[] = {
        [this] { invoiceTab_->newInvoiceNumber(); },
        [this] { estimateTab_->newEstimateNumber(); },
        [this] { customersTab_->customerListRefresh(); },
        [this] { customersTab_->customerPopupRefresh(); },
        [this] { customersTab_->estCustomerPopupRefresh(); },
        [this] { projectsTab_->projectListRefresh(); },
        [this] { inventoryTab_->inventoryListRefresh(); },
        [this] { servicesTab_->serviceListRefresh(); },
        [this] { projectsTab_->ttCustomerRefresh(); },
    };
    for (const auto& step : steps) platform::guarded(step);
}

void MainWindow::checkTabPreference() {
    auto connection = db::connectOrReport(db::kConnectProblem);
    if (!connection) return;
    const db::RecordSet company = connection->select("select * from tblCompanyData");
    if (company.eof()) return;
    tabPanel(kTabPanelName)->setValue(company.field("tabPreference").integerValue());
}

void MainWindow::invoiceTabFocus() { tabPanel(kTabPanelName)->setValue(InvoicePage); }

QString MainWindow::formatCurrency(double amount, bool withDollarSign) {
    return platform::Format(amount, withDollarSign ? "\\$#,###,###.00" : "#,###,###.00");
}

void MainWindow::changeEvent(QEvent* event) {
    ControlWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) platform::guarded([this] { activateEvent(); });
}

void MainWindow::activateEvent() {
    // Only enables: a document that is not open keeps its pop-ups as its editor left them.
    if (popup("popStatus")->text() == "Open") {
        popup("popStatus")->setEnabled(true);
        popup("customer")->setEnabled(true);
    }
    if (popup("estStatus")->text() == "Open") {
        popup("estStatus")->setEnabled(true);
        popup("estCustomer")->setEnabled(true);
    }
}

}  // namespace mainwindow
