/*
 * Prepares the common start of the invoice tests: a company with customers, the main window, and
 * one item and one service entered through their own pages, as a user would. The Invoice page is
 * shown last, so tests can type into it at once.
 */
#include "InvoiceFixture.h"
#include "app/TabPanel.h"

namespace invoices_testing {
InvoiceTest::InvoiceTest() : DocumentTabTest(testing_support::kInvoicePage) {}

void InvoiceTest::SetUp() {
    createCompanyWithCustomers();
    openMainWindow();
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
    showDocumentPage();
}

// Compares the code exactly, so it must be given in the capitals the list shows; an unlisted code
// gives a null text.
QString InvoiceTest::stockShown(const QString& code) const {
    const platform::Listbox* list = window->list("inventoryListBox");
    for (int index = 0; index < list->listCount(); ++index)
        if (list->cell(index, 0) == code) return list->cell(index, 6);
    return {};
}

}  // namespace invoices_testing
