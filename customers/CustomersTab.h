#pragma once
// The Customers tab of the main window. It follows every change of the customers (its own
// saves and the address-book import) by refilling its list and the document tabs' customer
// pop-ups.
#include "CustomerRows.h"
#include <QObject>

namespace platform {
class ControlWindow;
}

namespace customers {

class CustomersTab : public QObject {
    Q_OBJECT
public:
    explicit CustomersTab(platform::ControlWindow& window);

    // With `read`, the customers read already.
    void customerListRefresh(std::optional<ListedCustomers> read = std::nullopt);
    // The Invoice and the Estimate tab's customer pop-ups.
    void customerPopupRefresh();
    void estCustomerPopupRefresh();
    void listCustomerDetails();
    void saveCustomer();
    void editCustomers();

    void customerSave_Action();
    void customerEdit_Action();
    void customerListBox_DoubleClick();
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void txtPrimaryTax_TextChange();

private:
    bool companyNameGiven() const;
    // The form as typed; nothing after the refusal of a tax rate.
    std::optional<Customer> typedCustomer() const;
    void clearForm();
    void showAdding();
    QString text(const char* field) const;

    platform::ControlWindow& window_;
};

}  // namespace customers
