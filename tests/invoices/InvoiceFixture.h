#pragma once
// The document fixture (DocumentTabFixture.h) on the Invoice page, its catalogue added through
// the Inventory and Services pages (WIDGET with 10 in stock).
#include "DocumentTabFixture.h"

namespace invoices_testing {

using testing_support::execute;
using testing_support::query;
using testing_support::scalar;

inline constexpr const char* kChooseCustomer = "Please select a customer to invoice.";
inline constexpr const char* kFinishFirst = "Please finish creating this Invoice before saving.";

class InvoiceTest : public testing_support::DocumentTabTest {
protected:
    InvoiceTest();
    // Customers Beta and Alpha; item WIDGET ("Widget", "Blue widget", price 12.5, 10 in stock)
    // and service REPAIR ("Repair", "On site", 40).
    void SetUp() override;

    // The In Stock figure the Inventory list shows for `code`.
    QString stockShown(const QString& code) const;
};

}  // namespace invoices_testing
