#pragma once
// The Estimate tab of the main window: the estimate editor with its line list. While it
// exists it is the application's estimate tab (app/DocumentTabViews.h).
#include "app/DocumentTabViews.h"

namespace platform {
class ControlWindow;
}

namespace estimates {

class EstimateTab : public app::EstimateTabView {
public:
    explicit EstimateTab(platform::ControlWindow& window);
    ~EstimateTab() override;
    EstimateTab(const EstimateTab&) = delete;
    EstimateTab& operator=(const EstimateTab&) = delete;

    app::CustomerPair customerPair() const override;

    // The main window came to the front: an open estimate's status and customer can be changed.
    void mainWindowActivated();

    void newEstimateNumber();
    void changeEstimateStatus();
    void checkEstimateStatus();
    void deleteEstimateLine();
    void navigateUpEstimates();
    void navigateDownEstimates();
    void saveEditEstimate();
    void saveEditEstimateJobs();
    void lookupEstimateTaxRate();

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
