#pragma once
// The Invoice tab of the main window: the invoice editor with its line list. While it exists
// it is the application's invoice tab (app/DocumentTabViews.h).
#include "app/DocumentTabViews.h"

namespace platform {
class ControlWindow;
}

namespace invoices {

class InvoiceTab : public app::InvoiceTabView {
public:
    explicit InvoiceTab(platform::ControlWindow& window);
    ~InvoiceTab() override;
    InvoiceTab(const InvoiceTab&) = delete;
    InvoiceTab& operator=(const InvoiceTab&) = delete;

    app::CustomerPair customerPair() const override;
    QString invoiceDate() const override;
    QVector<app::InvoiceLine> lines() const override;

    // The main window came to the front: an open invoice's status and customer can be changed.
    void mainWindowActivated();

    void newInvoiceNumber();
    void changeInvoiceStatus();
    void checkInvoiceStatus();
    void deleteInvoiceLine();
    void navigateUp();
    void navigateDown();
    void saveEditInvoice();
    void saveEditInvoiceJobs();

    void customer_Change();
    void popStatus_Change();
    void txtDate_Open();
    void txtPO_TextChange();
    void txtPrice_TextChange();
    void txtQuantity_TextChange();
    void txtDiscount_TextChange();
    void txtTaxRate_TextChange();
    void invoiceAddItem_Action();
    void invoiceEditItem_Action();
    void invoiceDeleteEntry_Action();
    void invoiceItem_Action();
    void invoiceService_Action();
    void invoiceList_Open();
    void invoiceList_DoubleClick();
    void invoiceNavigate_Up();
    void invoiceNavigate_Down();
    void invoiceSave_Action();
    void invoiceSaveChanges_Action();
    void paymentButton_Action();
    void PushButton8_Action();
    void PushButton9_Action();

private:
    platform::ControlWindow& window_;
};

}  // namespace invoices
