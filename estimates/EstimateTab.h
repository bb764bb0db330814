#pragma once
// The Estimate tab of the main window: the estimate editor with its line list, built on the
// document editor it shares with the Invoice tab, and the turning of an estimate into a new
// invoice. While it exists it is the application's estimate tab (app/DocumentTabViews.h).
#include "app/DocumentTabViews.h"
#include "app/documents/DocumentEditor.h"
#include "app/documents/LineEntry.h"

namespace platform {
class ControlWindow;
}

namespace estimates {

// "Invoice" on an estimate that an invoice was already made from.
extern const char* const kAlreadyInvoiced;

class EstimateTab : public app::EstimateTabView {
public:
    explicit EstimateTab(platform::ControlWindow& window);
    ~EstimateTab() override;
    EstimateTab(const EstimateTab&) = delete;
    EstimateTab& operator=(const EstimateTab&) = delete;

    app::CustomerPair customerPair() const override;
    long long estimateNumber() const override;
    bool estimateIsStored() const override;
    std::optional<long long> saveIfUnsavedAndReload() override;

    // The main window came to the front: an open estimate's status and customer can be changed.
    void mainWindowActivated();
    // Whether leaving the shown estimate would lose work; nothing when the connection failed.
    std::optional<bool> holdsWorkToLose() const { return editor_.holdsWorkToLose(); }
    // Runs `then` once the shown estimate's work is saved or given up; the Estimate page comes
    // to the front before its question is asked.
    void leaveThen(std::function<void()> then);

    void newEstimateNumber();
    // A new estimate with the line entry emptied, the shown one dropped unasked.
    void createNewEstimate();
    void navigateUpEstimates();
    void navigateDownEstimates();
    void changeEstimateStatus();
    void lookupEstimateTaxRate();
    void checkEstimateStatus();
    void checkIfEstimateLineExists();
    void deleteEstimateLine();
    // Saves the shown estimate, new or stored as its number says; the saved number, or nothing
    // when the save was refused or failed (the user was told).
    std::optional<long long> determineEstimateSave();
    // Saves the estimate and fills a new invoice with it on the Invoice tab, which comes to the
    // front; the estimate becomes "Invoiced" when that invoice is saved.
    void checkEstimateToInvoiceChoice();

    void estCustomer_Change();
    void estStatus_Change();
    void estDate_Open();
    void estPrice_TextChange();
    void estQuantity_TextChange();
    void estDiscount_TextChange();
    void estTaxRate_TextChange();
    void estimateAddItem_Action();
    void estimateEditItem_Action();
    void estimateDeleteEntry_Action();
    void estimateItem_Action();
    void estimateService_Action();
    void estimateList_Open();
    void estimateList_DoubleClick();
    void estimateNavigate_Up();
    void estimateNavigate_Down();
    void estimateSave_Action();
    void estimateSaveChanges_Action();
    void convertEstimateToInvoiceButton_Action();
    void PushButton16_Action();
    void PushButton29_Action();

private:
    // Whether the shown estimate is stored and "Invoiced"; nothing when the connection failed.
    std::optional<bool> shownIsInvoiced() const;

    platform::ControlWindow& window_;
    app::documents::DocumentPage page_;
    app::documents::LineEntry entry_;
    app::documents::DocumentEditor editor_;
};

}  // namespace estimates
