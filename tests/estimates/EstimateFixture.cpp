#include "EstimateFixture.h"
#include "app/TabPanel.h"

namespace estimates_testing {
namespace {

const testing_support::DocumentPageNames kEstimatePage{
    .page = app::EstimatePage,
    .document = app::Document::Estimate,
    .list = "estimateList",
    .arrows = "estimateNavigate",
    .customer = "estCustomer",
    .status = "estStatus",
    .description = "estDescription",
    .price = "estPrice",
    .quantity = "estQuantity",
    .discount = "estDiscount",
    .addButton = "estimateAddItem",
    .saveButton = "estimateSave",
    .totals = {"estDiscountAmount", "estSubTotal", "estTaxAmount", "estTotal"},
};

}  // namespace

EstimateTest::EstimateTest() : DocumentTabTest(kEstimatePage) {}

void EstimateTest::SetUp() {
    createCompanyWithCustomers();
    execute("insert into tblInventoryItems(itemID, itemName, itemDescription, unitCost, unitPrice, active)"
            " values ('WIDGET', 'Widget', 'Blue widget', 5, 12.5, 'Yes')");
    execute("insert into tblServices(serviceID, serviceName, serviceDescription, unitCost, unitPrice, active)"
            " values ('REPAIR', 'Repair', 'On site', 20, 40, 'Yes')");
    openMainWindow();
    showDocumentPage();
}

int EstimateTest::frontPage() const { return window->tabPanel(app::kTabPanelName)->value(); }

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
