// The paired customer pop-ups of the Invoice and Estimate tabs: contents, the chosen ID,
// choosing by ID, what a refresh does to a document's customer, and the rate a choice copies.
#include "CustomersFixture.h"
#include "app/AppState.h"
#include "app/DocumentTabViews.h"
#include "customers/CustomersTab.h"

namespace customers_testing {
namespace {

using mainwindow::MainWindow;

// The keys run against the alphabet on purpose: Alpha is 5 and Beta is 2, so a pop-up ordered by
// key instead of name is noticed. Gamma is inactive and must not be offered. The rows are inserted
// before the window opens, which fills the pop-ups from them.
class CustomerPopups : public CustomersTest {
protected:
    void SetUp() override {
        createCompany();
        execute("insert into tblCustomers(customerID, companyName, active, primaryTax, customerTerms) values"
                " (2, 'Beta', 'Yes', 0.07, 'Net 30'), (5, 'Alpha', 'Yes', 0.05, 'Net 10'), (7, 'Gamma', 'No', 0, '')");
        window = openMainWindow();
    }
    static app::CustomerPair invoicePair() { return app::state().invoiceTab()->customerPair(); }
    static app::CustomerPair estimatePair() { return app::state().estimateTab()->customerPair(); }

    MainWindow* window = nullptr;
};

// Both pop-ups of a pair must have the same order, since the chosen ID is found by position:
// "Alpha" at index 1 stands beside "5". Index 0 is "Select..." with the ID "0".
TEST_F(CustomerPopups, ListSelectThenTheActiveCustomersByNameWithTheirIdsInStep) {
    for (const app::CustomerPair& pair : {invoicePair(), estimatePair()}) {
        SCOPED_TRACE(pair.names->objectName().toStdString());
        EXPECT_EQ(items(pair.names), (QStringList{"Select...", "Alpha", "Beta"}));
        EXPECT_EQ(items(pair.ids), (QStringList{"0", "5", "2"}));
        EXPECT_EQ(pair.names->listIndex(), 0);
        EXPECT_EQ(pair.chosenId(), "0");
    }
}

TEST_F(CustomerPopups, ChoosingByIdSelectsBothAndAnUnlistedIdLeavesNoChosenCustomer) {
    invoicePair().selectById("2");
    EXPECT_EQ(window->popup("customer")->text(), "Beta");
    EXPECT_EQ(invoicePair().chosenId(), "2");

    // Key 7 exists in the table but is not offered, being inactive. The name pop-up keeps "Beta"
    // while the ID pop-up has no selection, so chosenId() gives an empty text and not the earlier
    // customer's "2".
    invoicePair().selectById("7");
    EXPECT_EQ(window->popup("customer")->text(), "Beta");
    EXPECT_EQ(window->popup("customerID")->listIndex(), -1);
    EXPECT_EQ(invoicePair().chosenId(), "");
}

// The typed rates 0.5 and 0.25 differ from the stored 0.05 and 0.07, and the switch is on, so a
// lookup during the refresh would replace them. "Aardvark" sorts first and moves Alpha from index
// 1 to 2: keeping the index instead of the ID would pick the wrong customer.
TEST_F(CustomerPopups, ARefreshKeepsADocumentsCustomerAndItsRateWithoutALookup) {
    invoicePair().selectById("5");
    estimatePair().selectById("2");
    window->edit("txtTaxRate")->setText("0.5");
    window->edit("estTaxRate")->setText("0.25");
    window->edit("estTerms")->setText("On receipt");
    app::state().setTaxSwitch(true);

    saveCustomer(window, "Aardvark", "Agen");

    EXPECT_EQ(window->popup("customer")->text(), "Alpha");
    EXPECT_EQ(invoicePair().chosenId(), "5");
    EXPECT_EQ(window->popup("customer")->listIndex(), window->popup("customerID")->listIndex());
    EXPECT_EQ(window->popup("estCustomer")->text(), "Beta");
    EXPECT_EQ(estimatePair().chosenId(), "2");
    EXPECT_EQ(window->edit("txtTaxRate")->text(), "0.5");
    EXPECT_EQ(window->edit("estTaxRate")->text(), "0.25");
    EXPECT_EQ(window->edit("estTerms")->text(), "On receipt");
    EXPECT_TRUE(app::state().taxSwitch());
}

// The customer is deactivated directly in the table, so the pop-up still offers it until the
// refresh is called. The refresh then finds no row for ID 2 and goes back to index 0.
TEST_F(CustomerPopups, ACustomerNoLongerListedFallsBackToSelect) {
    estimatePair().selectById("2");
    window->edit("estTaxRate")->setText("0.25");
    window->edit("estTerms")->setText("On receipt");
    execute("update tblCustomers set active = 'No' where customerID = 2");
    app::state().setTaxSwitch(true);

    window->customersTab().estCustomerPopupRefresh();

    EXPECT_EQ(items(window->popup("estCustomer")), (QStringList{"Select...", "Alpha"}));
    EXPECT_EQ(window->popup("estCustomer")->listIndex(), 0);
    EXPECT_EQ(estimatePair().chosenId(), "0");
    // "Select..." is the placeholder customer: no rate, no terms.
    EXPECT_EQ(window->edit("estTaxRate")->text(), "0");
    EXPECT_EQ(window->edit("estTerms")->text(), "");
}

// Beta's 0.07 and "Net 30" differ from Alpha's 0.05 and "Net 10", so the fields tell whose values
// were copied. With the switch off the chosen ID still follows the pop-up, but rate and terms stay
// Beta's.
TEST_F(CustomerPopups, ChoosingAnEstimatesCustomerCopiesItsRateOnlyWhileTheSwitchIsOn) {
    app::state().setTaxSwitch(true);
    testing_support::choose(window->popup("estCustomer"), "Beta");
    EXPECT_EQ(estimatePair().chosenId(), "2");
    EXPECT_EQ(window->edit("estTaxRate")->text(), "0.07");
    EXPECT_EQ(window->edit("estTerms")->text(), "Net 30");

    {
        // Holds the switch off until the end of this block; the check after the block shows that
        // it is on again.
        app::TaxSwitchOff loading;
        testing_support::choose(window->popup("estCustomer"), "Alpha");
        EXPECT_EQ(estimatePair().chosenId(), "5");
        EXPECT_EQ(window->edit("estTaxRate")->text(), "0.07");
        EXPECT_EQ(window->edit("estTerms")->text(), "Net 30");
    }
    EXPECT_TRUE(app::state().taxSwitch());
}

TEST_F(CustomerPopups, EveryTabsPairOffersASavedCustomerWithItsIdInStep) {
    saveCustomer(window, "Aardvark", "Agen");

    // The project pair is put together here from its two pop-ups, as the other two come from their
    // tabs.
    const app::CustomerPair pairs[] = {invoicePair(), estimatePair(),
                                       {window->popup("projectCustomer"), window->popup("projectCustomerID")}};
    for (const app::CustomerPair& pair : pairs) {
        SCOPED_TRACE(pair.names->objectName().toStdString());
        // The new customer gets key 8, because the inactive Gamma still holds 7, and its ID stands
        // at the same index as its name.
        EXPECT_EQ(items(pair.names), (QStringList{"Select...", "Aardvark", "Alpha", "Beta"}));
        EXPECT_EQ(items(pair.ids), (QStringList{"0", "8", "5", "2"}));
    }
    for (const app::CustomerPair& pair : {invoicePair(), estimatePair()}) {
        testing_support::choose(pair.names, "Aardvark");
        EXPECT_EQ(pair.chosenId(), "8");
    }
}

}  // namespace
}  // namespace customers_testing
