#pragma once
// The Estimate tab of the main window: the estimate editor with its line list.
#include <functional>

namespace platform {
class ControlWindow;
}

namespace estimates {

class EstimateTab {
public:
    explicit EstimateTab(platform::ControlWindow& window);

    // Work of another subsystem that the tab's Print button starts.
    std::function<void()> determineEstimateLayout;

    void newEstimateNumber();
    void changeEstimateStatus();
    void checkEstimateStatus();
    void deleteEstimateLine();
    void navigateUpEstimates();
    void navigateDownEstimates();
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
};

}  // namespace estimates
