#include "InvoiceFixture.h"
#include "app/AppState.h"
#include "app/TabPanel.h"
#include "mainwindow/ApplicationWiring.h"
#include <QCoreApplication>
#include <QToolButton>

namespace invoices_testing {

void InvoiceTest::SetUp() {
    mainwindow::wireApplication();
    testing_support::createCompany();
    execute("insert into tblCustomers(customerID, companyName, active, primaryTax, customerTerms) values"
            " (2, 'Beta', 'Yes', 0.07, 'Net 30'), (5, 'Alpha', 'Yes', 0.06, 'Net 10')");
    window = mainwindow::MainWindow::instance();
    platform::showInFront(window);

    showPage(app::InventoryPage);
    type("txtItemID", "widget");
    type("txtItemName", "Widget");
    testing_support::type(window->control("txtItemComment"), "Blue widget");
    type("txtUnitCost", "5");
    type("txtUnitPrice", "12.5");
    type("txtInStock", "10");
    click("itemAdd");
    showPage(app::ServicesPage);
    type("txtServiceID", "repair");
    type("txtServiceName", "Repair");
    testing_support::type(window->control("txtServiceComment"), "On site");
    type("txtServiceCost", "20");
    type("txtServicePrice", "40");
    click("serviceAdd");

    showPage(app::InvoicePage);
    shown().clear();
}

void InvoiceTest::showPage(int page) { window->tabPanel(app::kTabPanelName)->setValue(page); }

void InvoiceTest::chooseCustomer(const QString& company) {
    testing_support::choose(window->popup("customer"), company);
}

void InvoiceTest::chooseStatus(const QString& status) { testing_support::choose(window->popup("popStatus"), status); }

void InvoiceTest::addLine(const QString& description, const QString& price, const QString& quantity,
                          const QString& discount) {
    if (!description.isNull()) type("txtDescription", description);
    if (!price.isNull()) type("txtPrice", price);
    if (!quantity.isNull()) type("txtQuantity", quantity);
    if (!discount.isNull()) type("txtDiscount", discount);
    click("invoiceAddItem");
}

void InvoiceTest::saveInvoice(const QString& company, const QList<QStringList>& lines) {
    chooseCustomer(company);
    for (const QStringList& line : lines) addLine(line[0], line[1], line[2]);
    click("invoiceSave");
}

void InvoiceTest::arrowUp() {
    testing_support::click(window->arrows("invoiceNavigate")->findChild<QToolButton*>("up"));
}

void InvoiceTest::arrowDown() {
    testing_support::click(window->arrows("invoiceNavigate")->findChild<QToolButton*>("down"));
}

QString InvoiceTest::text(const char* control) const {
    QWidget* widget = window->control(control);
    if (auto* field = qobject_cast<platform::EditField*>(widget)) return field->text();
    if (auto* popup = qobject_cast<platform::PopupMenu*>(widget)) return popup->text();
    return window->label(control)->text();
}

QStringList InvoiceTest::totals() const {
    return {text("txtDiscountAmount"), text("txtSubTotal"), text("txtTaxAmount"), text("txtTotal")};
}

QString InvoiceTest::stockShown(const QString& code) const {
    const platform::Listbox* list = window->list("inventoryListBox");
    for (int index = 0; index < list->listCount(); ++index)
        if (list->cell(index, 0) == code) return list->cell(index, 6);
    return {};
}

bool InvoiceTest::unsaved() { return app::state().hasUnsavedChanges(app::Document::Invoice); }

void InvoiceTest::settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace invoices_testing
