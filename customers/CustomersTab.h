#pragma once
// The Customers tab of the main window, and the paired customer pop-ups it keeps filled
// on the Invoice and Estimate tabs.
#include <QString>
#include <functional>

namespace platform {
class ControlWindow;
}

namespace customers {

class CustomersTab {
public:
    explicit CustomersTab(platform::ControlWindow& window);

    // The Projects tab's lists also show customers, so saves refresh them through these.
    std::function<void()> projectListRefresh;
    std::function<void()> ttCustomerRefresh;
    // Copies the Estimate tab's customer's rate and terms when a refresh puts its pop-ups back
    // on "Select..."; the tab's own lookup by default.
    std::function<void()> lookupEstimateTaxRate;

    void customerListRefresh();
    void customerPopupRefresh();
    void estCustomerPopupRefresh();
    void listCustomerDetails();
    void saveCustomer();
    void editCustomers();
    // Every list and pop-up that shows customers, after a save, an update or an import.
    void customerRefreshSequence();

    void customerSave_Action();
    void customerEdit_Action();
    void customerListBox_DoubleClick();
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void txtPrimaryTax_TextChange();

private:
    bool companyNameGiven() const;
    // The twenty fields, in the form's order.
    void clearForm();
    void showAdding();
    QString text(const char* field) const;

    platform::ControlWindow& window_;
};

}  // namespace customers
