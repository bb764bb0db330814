// The paired customer pop-ups of the Invoice and Estimate tabs: contents, the chosen ID,
// choosing by ID, and what a refresh does to a document's customer.
#include "CustomersFixture.h"
#include "customers/CustomerPopups.h"
#include "customers/CustomersTab.h"
#include "app/TaxSwitch.h"

namespace customers_testing {
namespace {

using customers::kEstimatePair;
using customers::kInvoicePair;
using mainwindow::MainWindow;

class CustomerPopups : public CustomersTest {
protected:
    void SetUp() override {
        createCompany();
        execute("insert into tblCustomers(customerID, companyName, active, primaryTax, customerTerms) values"
                " (2, 'Beta', 'Yes', 0.07, 'Net 30'), (5, 'Alpha', 'Yes', 0.05, 'Net 10'), (7, 'Gamma', 'No', 0, '')");
        window = openMainWindow();
    }
    MainWindow* window = nullptr;
};

TEST_F(CustomerPopups, ListSelectThenTheActiveCustomersByNameWithTheirIdsInStep) {
    for (customers::CustomerPair pair : {kInvoicePair, kEstimatePair}) {
        EXPECT_EQ(items(window->popup(pair.visible)), (QStringList{"Select...", "Alpha", "Beta"})) << pair.visible;
        EXPECT_EQ(items(window->popup(pair.hidden)), (QStringList{"0", "5", "2"})) << pair.hidden;
        EXPECT_EQ(window->popup(pair.visible)->listIndex(), 0);
        EXPECT_EQ(customers::chosenCustomerId(*window, pair), "0");
    }
}

TEST_F(CustomerPopups, ChoosingByIdSelectsBothAndAnUnlistedIdLeavesNoChosenCustomer) {
    customers::selectCustomerById(*window, kInvoicePair, "2");
    EXPECT_EQ(window->popup("customer")->text(), "Beta");
    EXPECT_EQ(customers::chosenCustomerId(*window, kInvoicePair), "2");

    customers::selectCustomerById(*window, kInvoicePair, "7");
    EXPECT_EQ(window->popup("customer")->text(), "Beta");
    EXPECT_EQ(window->popup("customerID")->listIndex(), -1);
    EXPECT_EQ(customers::chosenCustomerId(*window, kInvoicePair), "");
}

TEST_F(CustomerPopups, ARefreshKeepsADocumentsCustomerAndItsRateWithoutALookup) {
    customers::selectCustomerById(*window, kInvoicePair, "5");
    customers::selectCustomerById(*window, kEstimatePair, "2");
    window->edit("txtTaxRate")->setText("0.5");
    window->edit("estTaxRate")->setText("0.25");
    window->edit("estTerms")->setText("On receipt");
    app::taxSwitch = true;

    saveCustomer(window, "Aardvark", "Agen");

    EXPECT_EQ(window->popup("customer")->text(), "Alpha");
    EXPECT_EQ(customers::chosenCustomerId(*window, kInvoicePair), "5");
    EXPECT_EQ(window->popup("customer")->listIndex(), window->popup("customerID")->listIndex());
    EXPECT_EQ(window->popup("estCustomer")->text(), "Beta");
    EXPECT_EQ(customers::chosenCustomerId(*window, kEstimatePair), "2");
    EXPECT_EQ(window->edit("txtTaxRate")->text(), "0.5");
    EXPECT_EQ(window->edit("estTaxRate")->text(), "0.25");
    EXPECT_EQ(window->edit("estTerms")->text(), "On receipt");
    EXPECT_TRUE(app::taxSwitch);
}

TEST_F(CustomerPopups, ACustomerNoLongerListedFallsBackToSelect) {
    customers::selectCustomerById(*window, kEstimatePair, "2");
    window->edit("estTaxRate")->setText("0.25");
    window->edit("estTerms")->setText("On receipt");
    execute("update tblCustomers set active = 'No' where customerID = 2");
    app::taxSwitch = true;

    window->customersTab().estCustomerPopupRefresh();

    EXPECT_EQ(items(window->popup("estCustomer")), (QStringList{"Select...", "Alpha"}));
    EXPECT_EQ(window->popup("estCustomer")->listIndex(), 0);
    EXPECT_EQ(customers::chosenCustomerId(*window, kEstimatePair), "0");
    // "Select..." is the placeholder customer: no rate, no terms.
    EXPECT_EQ(window->edit("estTaxRate")->text(), "0");
    EXPECT_EQ(window->edit("estTerms")->text(), "");
}

TEST_F(CustomerPopups, TheRateLookupCopiesTheChosenCustomersRateOnlyWhileTheSwitchIsOn) {
    customers::selectCustomerById(*window, kEstimatePair, "2");
    app::taxSwitch = true;
    customers::copyCustomerTaxRate(*window, kEstimatePair, "estTaxRate", "estTerms");
    EXPECT_EQ(window->edit("estTaxRate")->text(), "0.07");
    EXPECT_EQ(window->edit("estTerms")->text(), "Net 30");

    customers::selectCustomerById(*window, kEstimatePair, "5");
    {
        app::TaxSwitchOff loading;
        customers::copyCustomerTaxRate(*window, kEstimatePair, "estTaxRate", "estTerms");
        EXPECT_EQ(window->edit("estTaxRate")->text(), "0.07");
    }
    EXPECT_TRUE(app::taxSwitch);
}

}  // namespace
}  // namespace customers_testing
