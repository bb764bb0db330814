#pragma once
// The Customers tab of the main window. It follows every change of the customers (its own
// saves and the address-book import) by refilling its list and the document tabs' customer
// pop-ups.
#include "CustomerRows.h"
#include "app/ChangedRows.h"
#include "app/KeptList.h"
#include <QObject>

namespace platform {
class ControlWindow;
}

namespace customers {

class CustomersTab : public QObject {
    Q_OBJECT
public:
    explicit CustomersTab(platform::ControlWindow& window);

    // The customers `written` read again; all of them, once the list shows, for none named.
    void customerListRefresh(const app::ChangedRows& written = {});
    // Starts reading the list apart, for when it first shows.
    void readListAhead();
    // The Invoice and the Estimate tab's customer pop-ups.
    void customerPopupRefresh();
    void estCustomerPopupRefresh();
    void listCustomerDetails();
    // The customer written: its key; nothing when none was.
    std::optional<long long> saveCustomer();
    std::optional<long long> editCustomers();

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
    void showList(ListedCustomers read);
    // Puts each customer read in its place, the customers `written` gone first.
    void placeCustomers(const QList<long long>& written, const ListedCustomers& read);

    platform::ControlWindow& window_;
    app::KeptList<ListedCustomers> list_;
};

}  // namespace customers
