/*
 * Prepares each Estimate tab test in a fixed order: company and customers first, then one
 * catalogue item and one service, and only then the window, opened on the Estimate page.
 */
#include "EstimateFixture.h"
#include "app/TabPanel.h"

namespace estimates_testing {
EstimateTest::EstimateTest() : DocumentTabTest(testing_support::kEstimatePage) {}

void EstimateTest::SetUp() {
    createCompanyWithCustomers();
    // Cost and price differ, so a look-up that took the wrong column would show.
    execute("insert into tblInventoryItems(itemID, itemName, itemDescription, unitCost, unitPrice, active)"
            " values ('WIDGET', 'Widget', 'Blue widget', 5, 12.5, 'Yes')");
    execute("insert into tblServices(serviceID, serviceName, serviceDescription, unitCost, unitPrice, active)"
            " values ('REPAIR', 'Repair', 'On site', 20, 40, 'Yes')");
    openMainWindow();
    showDocumentPage();
}

int EstimateTest::frontPage() const { return window->tabPanel(app::kTabPanelName)->value(); }

// Headers come first, then lines, each in key order, so two snapshots compare equal only if
// neither table changed.
QVariantList estimateRows() {
    QVariantList rows = query("select estimateNumber || '|' || estimateDate || '|' || customerID || '|' || "
                              "coalesce(terms, '-') || '|' || status || '|' || active from tblEstimates "
                              "order by estimateNumber");
    rows += query("select lineID || '|' || estimateNumber || '|' || coalesce(itemID, '-') || '|' || "
                  "coalesce(serviceID, '-') || '|' || description || '|' || price || '|' || quantity || '|' || "
                  "discount || '|' || comments || '|' || primaryTax from tblEstimateItems order by lineID");
    return rows;
}

}  // namespace estimates_testing
