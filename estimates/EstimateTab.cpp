/*
 * Connects the events of the Estimate tab to the shared document editor and turns an estimate into
 * an invoice. page_ stands for the shown estimate, and entry_ and editor_ both work on it: entry_
 * for single lines, editor_ for saving, browsing and starting anew. Many handlers just forward to
 * one of them. The conversion has its own order: check the stored status, let the Invoice tab look
 * at the lines, save, read the saved estimate back and fill the invoice from that. Connections are
 * opened for one task and not kept in the tab.
 */
#include "EstimateTab.h"
#include "EstimateConversion.h"
#include "EstimateDocument.h"
#include "app/AppState.h"
#include "app/ConnectOrReport.h"
#include "app/TabPanel.h"
#include "app/Validators.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"
#include "platform/controls/ControlWindow.h"

namespace estimates {

using app::universalMethods::markFieldValidity;
using app::universalMethods::validateAmount;
using app::universalMethods::validateTax;
using namespace app::documents;

// The header's extern declaration makes this const pointer visible to other sources; without it
// the name would be local to this one.
const char* const kAlreadyInvoiced = "This Estimate has already been converted to an Invoice.";

// page_ must stay declared before entry_ and editor_, since members are initialized in declaration
// order and both receive it. The event names must match those in the tab's control table letter
// for letter. The lambdas hold `this`, so the tab has to be alive whenever the window fires one of
// them.
EstimateTab::EstimateTab(platform::ControlWindow& window)
    : window_(window), page_(window, kEstimateDocument), entry_(page_), editor_(page_) {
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
    // Registered last, so whoever reaches the tab through the application state finds its handlers
    // already in place.
    app::state().setEstimateTab(this);
}

// Withdraws the pointer registered in the constructor, which would otherwise dangle.
EstimateTab::~EstimateTab() { app::state().withdrawEstimateTab(this); }

app::CustomerPair EstimateTab::customerPair() const { return page_.customerPair(); }

long long EstimateTab::estimateNumber() const { return page_.shownNumber(); }

// A failed connection also gives false, so false does not prove that the estimate is new;
// shownIsInvoiced() keeps the two apart.
bool EstimateTab::estimateIsStored() const {
    auto connection = app::connectOrReport(app::kConnectIssue);
    return connection && page_.shownIsStored(*connection);
}

std::optional<long long> EstimateTab::saveIfUnsavedAndReload() { return editor_.saveIfUnsavedAndReload(); }

// The test reads the pop-up's text and not the stored status, so a choice that is not saved yet
// counts too.
void EstimateTab::mainWindowActivated() {
    // Only enables: an estimate that is not open keeps its pop-ups as its editor left them.
    if (window_.popup("estStatus")->text() == "Open") {
        window_.popup("estStatus")->setEnabled(true);
        window_.popup("estCustomer")->setEnabled(true);
    }
}

void EstimateTab::leaveThen(std::function<void()> then) {
    editor_.leaveThen(std::move(then), [this] { window_.tabPanel(app::kTabPanelName)->setValue(app::EstimatePage); });
}

// Three methods lead to a new estimate by different editor calls: this one by newDocument(),
// createNewEstimate() by createNew(), and checkEstimateStatus(), which the "New" button uses, by
// startNew().
void EstimateTab::newEstimateNumber() { editor_.newDocument(); }
void EstimateTab::createNewEstimate() { editor_.createNew(); }
void EstimateTab::navigateUpEstimates() { editor_.browseUp(); }
void EstimateTab::navigateDownEstimates() { editor_.browseDown(); }
void EstimateTab::changeEstimateStatus() { editor_.statusChanged(); }
void EstimateTab::lookupEstimateTaxRate() { editor_.lookUpTaxRate(); }
void EstimateTab::checkEstimateStatus() { editor_.startNew(); }
void EstimateTab::checkIfEstimateLineExists() { entry_.pick(); }
void EstimateTab::deleteEstimateLine() { entry_.remove(); }
std::optional<long long> EstimateTab::determineEstimateSave() { return editor_.save(); }

std::optional<bool> EstimateTab::shownIsInvoiced() const {
    auto connection = app::connectOrReport(app::kConnectProblem);
    if (!connection) return std::nullopt;
    // False covers both an estimate that is not stored and a stored one with another status. The
    // && skips the status query for the first.
    return page_.shownIsStored(*connection) &&
           estimateInvoiced(*connection, page_.shownNumber());
}

// Returns before the save leave the stored estimate as it was. After the save there is no way
// back: if the Invoice tab then declines to be filled, the estimate stays saved.
void EstimateTab::checkEstimateToInvoiceChoice() {
    app::InvoiceTabView* invoiceTab = app::state().invoiceTab();
    if (!invoiceTab) return;
    const std::optional<bool> invoiced = shownIsInvoiced();
    if (!invoiced) return;
    if (*invoiced) {
        platform::MsgBox(kAlreadyInvoiced);
        return;
    }
    // Lines an invoice may not take leave the estimate unsaved, on its tab as it was.
    if (invoiceTab->refusesNewInvoiceOf(estimateJobsToInvoiceJobs(page_.lines().lines()))) return;
    // The reload goes by the number this save returns, so new and stored estimates take the same
    // path from here.
    const std::optional<long long> saved = determineEstimateSave();
    if (!saved) return;
    // The invoice is made of the estimate as it was stored.
    auto connection = app::connectOrReport(app::kConnectProblem);
    if (!connection) return;
    const std::optional<StoredDocument> estimate = storedDocument(*connection, kEstimateDocument.tables, *saved);
    // The estimate has been read into memory, so the connection is let go before the Invoice tab
    // starts its own work.
    connection.reset();
    if (!estimate) return;

    if (!invoiceTab->fillNewInvoice(estimateToInvoice(*estimate))) return;
    const DocumentControls& c = kEstimateDocument.controls;
    // Reached only when the invoice was filled. Terms, tax rate and discount are not in the list.
    page_.emptyFields({c.code, c.description, c.price, c.quantity, c.comments});
}

void EstimateTab::estCustomer_Change() { editor_.customerChanged(); }
void EstimateTab::estStatus_Change() { changeEstimateStatus(); }

void EstimateTab::estDate_Open() { window_.edit("estDate")->setText(platform::ShortDate(QDate::currentDate())); }

// Runs at each change of the text. Price, quantity and discount share validateAmount, while the
// tax rate has a rule of its own.
void EstimateTab::estPrice_TextChange() { markFieldValidity(window_.edit("estPrice"), validateAmount); }
void EstimateTab::estQuantity_TextChange() { markFieldValidity(window_.edit("estQuantity"), validateAmount); }
void EstimateTab::estDiscount_TextChange() { markFieldValidity(window_.edit("estDiscount"), validateAmount); }
void EstimateTab::estTaxRate_TextChange() { markFieldValidity(window_.edit("estTaxRate"), validateTax); }

void EstimateTab::estimateAddItem_Action() { entry_.add(); }
void EstimateTab::estimateEditItem_Action() { entry_.edit(); }
void EstimateTab::estimateDeleteEntry_Action() { deleteEstimateLine(); }
void EstimateTab::estimateItem_Action() { entry_.boxClicked(CodeKind::Item); }
void EstimateTab::estimateService_Action() { entry_.boxClicked(CodeKind::Service); }

void EstimateTab::estimateList_Open() {
    auto* list = window_.list("estimateList");
    list->setColumnAlignment(0, 1);
    list->setColumnAlignment(1, 2);
    list->setColumnAlignment(2, 2);
    list->setColumnAlignment(3, 1);
    // Price, quantity, tax and amount share one alignment. Columns 8 to 11 are left out; the
    // control table gives them no width.
    for (int column = 4; column <= 7; ++column) list->setColumnAlignment(column, 3);
}

void EstimateTab::estimateList_DoubleClick() { checkIfEstimateLineExists(); }
void EstimateTab::estimateNavigate_Up() { navigateUpEstimates(); }
void EstimateTab::estimateNavigate_Down() { navigateDownEstimates(); }
// Both save buttons end in the same call, as the estimate's number and not the button decides
// between new and stored. The result can be dropped because the user has been told of a failure.
void EstimateTab::estimateSave_Action() { determineEstimateSave(); }
void EstimateTab::estimateSaveChanges_Action() { determineEstimateSave(); }

void EstimateTab::convertEstimateToInvoiceButton_Action() {
    // The line count is tested here and not in checkEstimateToInvoiceChoice(), so a direct call to
    // that method skips this message.
    if (page_.lines().count() == 0) {
        platform::MsgBox("Please finish creating this Estimate before converting to an Invoice.");
        return;
    }
    checkEstimateToInvoiceChoice();
}

void EstimateTab::PushButton16_Action() { app::state().run(app::Command::PrintEstimate); }
void EstimateTab::PushButton29_Action() { checkEstimateStatus(); }

}  // namespace estimates
