#pragma once
// The Invoice tab of the main window: the invoice editor with its line list, built on the
// document editor the Estimate tab shares. While it exists it is the application's invoice tab
// (app/DocumentTabViews.h).
#include "app/DocumentTabViews.h"
#include "app/documents/DocumentEditor.h"
#include "app/documents/LineEntry.h"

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
    long long invoiceNumber() const override;
    bool invoiceIsStored() const override;
    QString invoiceDate() const override;
    long long customerId() const override;
    platform::Decimal total() const override;
    QString status() const override;
    QVector<app::InvoiceLine> lines() const override;
    void showPaidState(long long invoiceNumber, const QString& status) override;
    std::optional<long long> saveIfUnsavedAndReload() override;
    bool fillNewInvoice(const app::InvoiceConversion& conversion) override;
    bool refusesNewInvoiceOf(const QVector<app::InvoiceLine>& lines) const override;
    void newInvoice() override;
    void appendLines(const QVector<app::InvoiceLine>& lines) override;

    // The main window came to the front: an open invoice's status and customer can be changed.
    void mainWindowActivated();
    // The Invoice page in front.
    void bringToFront();

    void newInvoiceNumber();
    void navigateUp();
    void navigateDown();
    // The down arrow behind a guard for a number at or below the numbering seed row.
    void minimumInvoice();
    // The go-to window's load of a number it has checked, once the shown invoice's work is
    // saved or given up; the entry fields keep their text. `loaded` hears how the load went;
    // a loaded invoice comes to the front.
    void goTo(long long number, std::function<void(app::documents::LoadResult)> loaded);
    // Whether leaving the shown invoice would lose work; nothing when the connection failed.
    std::optional<bool> holdsWorkToLose() const { return editor_.holdsWorkToLose(); }
    // Runs `then` once the shown invoice's work is saved or given up; the Invoice page comes to
    // the front before its question is asked.
    void leaveThen(std::function<void()> then);
    void changeInvoiceStatus();
    void checkInvoiceStatus();
    // A new invoice with the line entry emptied, the shown one dropped unasked.
    void createNewInvoice();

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
    void fill(const app::InvoiceConversion& conversion);
    // True, after the message, when `added` after the `shown` lines passes a limit.
    bool refusesLines(const QVector<app::InvoiceLine>& shown, const QVector<app::InvoiceLine>& added) const;

    platform::ControlWindow& window_;
    app::documents::DocumentPage page_;
    app::documents::LineEntry entry_;
    app::documents::DocumentEditor editor_;
};

// The Invoice tab of the open main window; nullptr when there is none.
InvoiceTab* openInvoiceTab();

}  // namespace invoices
