/*
 * Prepares a company and its main window for the catalogue tests, and drives the entry forms
 * through their named controls. SetUp wires the application and creates the company before it
 * takes the window. The form helpers turn to their page, type the fields and press the add button,
 * while the insert helpers skip the forms and write rows by SQL.
 */
#include "CatalogFixture.h"
#include "app/TabPanel.h"
#include "mainwindow/ApplicationWiring.h"

namespace catalog_tests {

void CatalogFixture::SetUp() {
    mainwindow::wireApplication();
    testing_support::createCompany();
    window = mainwindow::MainWindow::instance();
    // Drops messages recorded during set-up, so that tests can compare shown() with an exact list.
    shown().clear();
}

void CatalogFixture::showPage(int page) { window->tabPanel(app::kTabPanelName)->setValue(page); }

void CatalogFixture::addItem(const QString& code, const QString& cost, const QString& price, const QString& stock,
                             const QString& name) {
    showPage(app::InventoryPage);
    type("txtItemID", code);
    type("txtItemName", name);
    type("txtUnitCost", cost);
    type("txtUnitPrice", price);
    type("txtInStock", stock);
    click("itemAdd");
}

void CatalogFixture::addService(const QString& code, const QString& cost, const QString& price, const QString& name) {
    showPage(app::ServicesPage);
    type("txtServiceID", code);
    type("txtServiceName", name);
    type("txtServiceCost", cost);
    type("txtServicePrice", price);
    click("serviceAdd");
}

void CatalogFixture::insertInvoiceLine(const QString& code, double quantity, const QString& status) {
    // Needs an invoice number already in the table: over no rows MAX gives NULL, and NULL + 1
    // stays NULL. The line numbers below use coalesce and start at 1.
    const long long invoice = scalar("select MAX(invoiceNumber) + 1 from tblInvoices").toLongLong();
    execute("insert into tblInvoices (invoiceNumber, status, active) values (?, ?, 'Yes')", {invoice, status});
    execute("insert into tblInvoiceItems (lineID, invoiceNumber, itemID, quantity, status) "
            "values ((select coalesce(MAX(lineID), 0) + 1 from tblInvoiceItems), ?, ?, ?, ?)",
            {invoice, code, quantity, status});
}

void CatalogFixture::insertFilledPurchaseLine(const QString& code, double quantity) {
    execute("insert into tblPurchaseOrderItems (lineID, itemID, quantity, status) "
            "values ((select coalesce(MAX(lineID), 0) + 1 from tblPurchaseOrderItems), ?, ?, 'Filled')",
            {code, quantity});
}

}  // namespace catalog_tests
