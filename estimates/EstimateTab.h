#pragma once
// The Estimate tab of the main window: the estimate editor with its line list.
#include <functional>

namespace platform {
class ControlWindow;
}

namespace estimates {

class EstimateTab {
public:
    // `dirty` is the main window's unsaved-changes flag, shared with the other editors.
    EstimateTab(platform::ControlWindow& window, bool& dirty);

    // Work of other subsystems that the tab's buttons start.
    std::function<void()> determineEstimateLayout;
    std::function<void()> invoiceTabFocus;

    void newEstimateNumber();
    void changeEstimateStatus();
    void checkEstimateStatus();
    void checkEstimateToInvoiceChoice();
    void checkIfEstimateLineExists();
    void lookupEstimateTaxRate();
    void determineEstimateItemCode();
    void determineEstimateServiceCode();
    void estimateAddJobs();
    void editEstimateJobs();
    void deleteEstimateLine();
    void navigateUpEstimates();
    void navigateDownEstimates();
    void saveEstimate();
    void saveEstimateJobs();
    void saveEditEstimate();
    void saveEditEstimateJobs();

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
    platform::ControlWindow& window_;
    bool& dirty_;
};

}  // namespace estimates
