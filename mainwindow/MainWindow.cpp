#include "MainWindow.h"
#include "ReportsTab.h"
#include "ReportsTabTable.h"
#include "app/AppState.h"
#include "app/CompanyRows.h"
#include "app/ConnectOrReport.h"
#include "app/Menu.h"
#include "app/TabPanel.h"
#include "catalog/CatalogueTab.h"
#include "catalog/InventoryTabTable.h"
#include "catalog/ServicesTabTable.h"
#include "customers/CustomersTab.h"
#include "customers/CustomersTabTable.h"
#include "db/Database.h"
#include "estimates/EstimateTab.h"
#include "estimates/EstimateTabTable.h"
#include "invoices/InvoiceTab.h"
#include "invoices/InvoiceTabTable.h"
#include "platform/Conversions.h"
#include "platform/ErrorGuard.h"
#include "projects/ProjectsTab.h"
#include "projects/ProjectsTabTable.h"
#include <QCloseEvent>
#include <QEvent>
#include <QPointer>
#include <utility>

namespace mainwindow {

MainWindow::MainWindow() : ControlWindow("Cobaltquill 1.0", 735, 650) {
    app::Menu().attachTo(this);
    // The pages' classes register their handlers first: the controls' Open handlers run
    // while the tables are built. Their order is the order in which they follow the
    // application's signals.
    customersTab_ = std::make_unique<customers::CustomersTab>(*this);
    inventoryTab_ = std::make_unique<catalog::CatalogueTab>(*this, catalog::kInventoryTab);
    servicesTab_ = std::make_unique<catalog::CatalogueTab>(*this, catalog::kServicesTab);
    invoiceTab_ = std::make_unique<invoices::InvoiceTab>(*this);
    estimateTab_ = std::make_unique<estimates::EstimateTab>(*this);
    projectsTab_ = std::make_unique<projects::ProjectsTab>(*this);
    reportsTab_ = std::make_unique<ReportsTab>(*this);
    addMenuHandlers();

    build(app::tabPanelControls());
    build(reportsTabControls());
    build(estimates::estimateTabControls());
    build(invoices::invoiceTabControls());
    build(projects::projectsTabControls());
    build(customers::customersTabControls());
    build(catalog::inventoryTabControls());
    build(catalog::servicesTabControls());
}

MainWindow::~MainWindow() = default;

MainWindow* MainWindow::instance() {
    if (MainWindow* open = platform::SingleWindow<MainWindow>::ifOpen()) return open;
    MainWindow* window = platform::SingleWindow<MainWindow>::get();
    window->openEvent();
    window->show();
    return window;
}

void MainWindow::openEvent() {
    if (db::dataFolderExists()) {
        refreshAllPages();
        platform::guarded([this] { checkTabPreference(); });
    }
    centerOnMainScreen();
    app::state().setTaxSwitch(true);
}

// Each page connects, so that a database gone is told page by page; the lists and pop-ups read
// their rows once they show or are used.
void MainWindow::refreshAllPages() {
    // The pages' customer pop-ups share one reading of the customers.
    const app::CustomerChoicesModel::SingleReading customers(app::state().customerChoices());
    // Each step reports its own failure; none of them stops the ones after it.
    const std::function<void()> steps[] = {
        [this] { invoiceTab_->newInvoiceNumber(); },
        [this] { estimateTab_->newEstimateNumber(); },
        [this] { customersTab_->customerListRefresh(); },
        [this] { customersTab_->customerPopupRefresh(); },
        [this] { customersTab_->estCustomerPopupRefresh(); },
        [this] { projectsTab_->projectListRefresh(); },
        [this] { inventoryTab_->listRefresh(); },
        [this] { servicesTab_->listRefresh(); },
        [this] { projectsTab_->ttCustomerRefresh(); },
    };
    for (const auto& step : steps) platform::guarded(step);
    readListsAhead_ = true;
}

// Once the window has painted, nothing of it waiting, the lists of the pages not shown yet are
// read apart, one at a time in this order (app/ReadingTurns.h), each page taking its list when it
// first shows; a page shown before its turn reads its own at once.
void MainWindow::paintEvent(QPaintEvent* event) {
    ControlWindow::paintEvent(event);
    if (!std::exchange(readListsAhead_, false)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            customersTab_->readListAhead();
            inventoryTab_->readListAhead();
            servicesTab_->readListAhead();
            projectsTab_->readListAhead();
        },
        Qt::QueuedConnection);
}

void MainWindow::checkTabPreference() {
    auto connection = app::connectOrReport(app::kConnectProblem);
    if (!connection) return;
    if (const std::optional<int> page = app::tabPreference(*connection))
        tabPanel(app::kTabPanelName)->setValue(*page);
}

QString MainWindow::formatCurrency(double amount, bool withDollarSign) {
    return platform::Format(amount, withDollarSign ? "\\$#,###,###.00" : "#,###,###.00");
}

void MainWindow::leaveDocumentsThen(std::function<void()> then) {
    invoiceTab_->leaveThen([this, then] { estimateTab_->leaveThen(then); });
}

void MainWindow::closeUnasked() {
    closingUnasked_ = true;
    platform::SingleWindow<MainWindow>::closeIfOpen();
    closingUnasked_ = false;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closingUnasked_ || !(invoiceTab_->holdsWorkToLose().value_or(false) ||
                             estimateTab_->holdsWorkToLose().value_or(false))) {
        ControlWindow::closeEvent(event);
        return;
    }
    // The window closes once the questions are answered, after this event: a close cannot
    // start inside its own close event.
    event->ignore();
    leaveDocumentsThen([window = QPointer<MainWindow>(this)] {
        if (window) window->closeUnasked();
    });
}

void MainWindow::changeEvent(QEvent* event) {
    ControlWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        platform::guarded([this] {
            invoiceTab_->mainWindowActivated();
            estimateTab_->mainWindowActivated();
        });
}

}  // namespace mainwindow
