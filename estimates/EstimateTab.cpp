#include "EstimateTab.h"
#include "app/AppState.h"
#include "app/ConnectOrReport.h"
#include "app/CustomerTerms.h"
#include "app/Validators.h"
#include "platform/Conversions.h"
#include "platform/controls/ControlWindow.h"

namespace estimates {

using app::universalMethods::markFieldValidity;
using app::universalMethods::validateDouble;
using app::universalMethods::validateTax;

EstimateTab::EstimateTab(platform::ControlWindow& window) : window_(window) {
    window.on("estCustomer_Change", [this] { estCustomer_Change(); });
    window.on("estStatus_Change", [this] { estStatus_Change(); });
    window.on("estDate_Open", [this] { estDate_Open(); });
    window.on("estPrice_TextChange", [this] { estPrice_TextChange(); });
    window.on("estQuantity_TextChange", [this] { estQuantity_TextChange(); });
    window.on("estDiscount_TextChange", [this] { estDiscount_TextChange(); });
    window.on("estTaxRate_TextChange", [this] { estTaxRate_TextChange(); });
    window.on("estimateAddItem_Action", [this] { estimateAddItem_Action(); });
    window.on("estimateEditItem_Action", [this] { estimateEditItem_Action(); });
    window.on("estimateDeleteEntry_Action", [this] { estimateDeleteEntry_Action(); });
    window.on("estimateItem_Action", [this] { estimateItem_Action(); });
    window.on("estimateService_Action", [this] { estimateService_Action(); });
    window.on("estimateList_Open", [this] { estimateList_Open(); });
    window.on("estimateList_DoubleClick", [this] { estimateList_DoubleClick(); });
    window.on("estimateList_CellBackgroundPaint", platform::tintEvenRows);
    window.on("estimateNavigate_Up", [this] { estimateNavigate_Up(); });
    window.on("estimateNavigate_Down", [this] { estimateNavigate_Down(); });
    window.on("estimateSave_Action", [this] { estimateSave_Action(); });
    window.on("estimateSaveChanges_Action", [this] { estimateSaveChanges_Action(); });
    window.on("convertEstimateToInvoiceButton_Action", [this] { convertEstimateToInvoiceButton_Action(); });
    window.on("PushButton16_Action", [this] { PushButton16_Action(); });
    window.on("PushButton29_Action", [this] { PushButton29_Action(); });
    // A new tab starts with a new document.
    app::state().setUnsavedChanges(app::Document::Estimate, false);
    app::state().setEstimateTab(this);
}

EstimateTab::~EstimateTab() { app::state().withdrawEstimateTab(this); }

app::CustomerPair EstimateTab::customerPair() const {
    return {window_.popup("estCustomer"), window_.popup("estCustomerID")};
}

void EstimateTab::mainWindowActivated() {
    // Only enables: an estimate that is not open keeps its pop-ups as its editor left them.
    if (window_.popup("estStatus")->text() == "Open") {
        window_.popup("estStatus")->setEnabled(true);
        window_.popup("estCustomer")->setEnabled(true);
    }
}

void EstimateTab::newEstimateNumber() {}
void EstimateTab::changeEstimateStatus() {}
void EstimateTab::checkEstimateStatus() {}
void EstimateTab::deleteEstimateLine() {}
void EstimateTab::navigateUpEstimates() {}
void EstimateTab::navigateDownEstimates() {}
void EstimateTab::saveEditEstimate() {}
void EstimateTab::saveEditEstimateJobs() {}

void EstimateTab::lookupEstimateTaxRate() {
    if (!app::state().taxSwitch()) return;
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    const app::CustomerTerms customer = app::customerTerms(*connection, customerPair().chosenId());
    window_.edit("estTaxRate")->setText(platform::Str(customer.taxRate));
    window_.edit("estTerms")->setText(customer.terms);
}

void EstimateTab::estCustomer_Change() {
    const app::CustomerPair pair = customerPair();
    pair.ids->setListIndex(pair.names->listIndex());
    lookupEstimateTaxRate();
}
void EstimateTab::estStatus_Change() { changeEstimateStatus(); }

void EstimateTab::estDate_Open() { window_.edit("estDate")->setText(platform::ShortDate(QDate::currentDate())); }

void EstimateTab::estPrice_TextChange() { markFieldValidity(window_.edit("estPrice"), validateDouble); }
void EstimateTab::estQuantity_TextChange() { markFieldValidity(window_.edit("estQuantity"), validateDouble); }
void EstimateTab::estDiscount_TextChange() { markFieldValidity(window_.edit("estDiscount"), validateDouble); }
void EstimateTab::estTaxRate_TextChange() { markFieldValidity(window_.edit("estTaxRate"), validateTax); }

void EstimateTab::estimateAddItem_Action() {}
void EstimateTab::estimateEditItem_Action() {}
void EstimateTab::estimateDeleteEntry_Action() { deleteEstimateLine(); }
void EstimateTab::estimateItem_Action() {}
void EstimateTab::estimateService_Action() {}

void EstimateTab::estimateList_Open() {
    auto* list = window_.list("estimateList");
    list->setColumnAlignment(0, 1);
    list->setColumnAlignment(1, 2);
    list->setColumnAlignment(2, 2);
    list->setColumnAlignment(3, 1);
    for (int column = 4; column <= 7; ++column) list->setColumnAlignment(column, 3);
}

void EstimateTab::estimateList_DoubleClick() {}
void EstimateTab::estimateNavigate_Up() { navigateUpEstimates(); }
void EstimateTab::estimateNavigate_Down() { navigateDownEstimates(); }
void EstimateTab::estimateSave_Action() {}

void EstimateTab::estimateSaveChanges_Action() {
    saveEditEstimate();
    saveEditEstimateJobs();
}

void EstimateTab::convertEstimateToInvoiceButton_Action() {}
void EstimateTab::PushButton16_Action() { app::state().run(app::Command::PrintEstimate); }
void EstimateTab::PushButton29_Action() { checkEstimateStatus(); }

}  // namespace estimates
