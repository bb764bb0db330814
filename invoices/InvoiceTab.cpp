#include "InvoiceTab.h"
#include "app/AppState.h"
#include "app/Validators.h"
#include "platform/Conversions.h"
#include "platform/controls/ControlWindow.h"

namespace invoices {

using app::universalMethods::markFieldValidity;
using app::universalMethods::validateDouble;
using app::universalMethods::validateInteger;
using app::universalMethods::validateTax;

namespace {

// Columns of `invoiceList` that other folders read.
constexpr int kItemCodeColumn = 1;
constexpr int kQuantityColumn = 5;

}  // namespace

InvoiceTab::InvoiceTab(platform::ControlWindow& window) : window_(window) {
    window.on("customer_Change", [this] { customer_Change(); });
    window.on("popStatus_Change", [this] { popStatus_Change(); });
    window.on("txtDate_Open", [this] { txtDate_Open(); });
    window.on("txtPO_TextChange", [this] { txtPO_TextChange(); });
    window.on("txtPrice_TextChange", [this] { txtPrice_TextChange(); });
    window.on("txtQuantity_TextChange", [this] { txtQuantity_TextChange(); });
    window.on("txtDiscount_TextChange", [this] { txtDiscount_TextChange(); });
    window.on("txtTaxRate_TextChange", [this] { txtTaxRate_TextChange(); });
    window.on("invoiceAddItem_Action", [this] { invoiceAddItem_Action(); });
    window.on("invoiceEditItem_Action", [this] { invoiceEditItem_Action(); });
    window.on("invoiceDeleteEntry_Action", [this] { invoiceDeleteEntry_Action(); });
    window.on("invoiceItem_Action", [this] { invoiceItem_Action(); });
    window.on("invoiceService_Action", [this] { invoiceService_Action(); });
    window.on("invoiceList_Open", [this] { invoiceList_Open(); });
    window.on("invoiceList_DoubleClick", [this] { invoiceList_DoubleClick(); });
    window.on("invoiceList_CellBackgroundPaint", platform::tintEvenRows);
    window.on("invoiceNavigate_Up", [this] { invoiceNavigate_Up(); });
    window.on("invoiceNavigate_Down", [this] { invoiceNavigate_Down(); });
    window.on("invoiceSave_Action", [this] { invoiceSave_Action(); });
    window.on("invoiceSaveChanges_Action", [this] { invoiceSaveChanges_Action(); });
    window.on("paymentButton_Action", [this] { paymentButton_Action(); });
    window.on("PushButton8_Action", [this] { PushButton8_Action(); });
    window.on("PushButton9_Action", [this] { PushButton9_Action(); });
    // A new tab starts with a new document.
    app::state().setUnsavedChanges(app::Document::Invoice, false);
    app::state().setInvoiceTab(this);
}

InvoiceTab::~InvoiceTab() { app::state().withdrawInvoiceTab(this); }

app::CustomerPair InvoiceTab::customerPair() const { return {window_.popup("customer"), window_.popup("customerID")}; }

QString InvoiceTab::invoiceDate() const { return window_.edit("txtDate")->text(); }

QVector<app::InvoiceLine> InvoiceTab::lines() const {
    const platform::Listbox* list = window_.list("invoiceList");
    QVector<app::InvoiceLine> lines;
    for (int row = 0; row < list->listCount(); ++row)
        lines.append({list->cell(row, kItemCodeColumn), platform::CDbl(list->cell(row, kQuantityColumn))});
    return lines;
}

void InvoiceTab::mainWindowActivated() {
    // Only enables: an invoice that is not open keeps its pop-ups as its editor left them.
    if (window_.popup("popStatus")->text() == "Open") {
        window_.popup("popStatus")->setEnabled(true);
        window_.popup("customer")->setEnabled(true);
    }
}

void InvoiceTab::newInvoiceNumber() {}
void InvoiceTab::changeInvoiceStatus() {}
void InvoiceTab::checkInvoiceStatus() {}
void InvoiceTab::deleteInvoiceLine() {}
void InvoiceTab::navigateUp() {}
void InvoiceTab::navigateDown() {}
void InvoiceTab::saveEditInvoice() {}
void InvoiceTab::saveEditInvoiceJobs() {}

void InvoiceTab::customer_Change() {}
void InvoiceTab::popStatus_Change() { changeInvoiceStatus(); }

void InvoiceTab::txtDate_Open() { window_.edit("txtDate")->setText(platform::ShortDate(QDate::currentDate())); }

void InvoiceTab::txtPO_TextChange() { markFieldValidity(window_.edit("txtPO"), validateInteger); }
void InvoiceTab::txtPrice_TextChange() { markFieldValidity(window_.edit("txtPrice"), validateDouble); }
void InvoiceTab::txtQuantity_TextChange() { markFieldValidity(window_.edit("txtQuantity"), validateDouble); }
void InvoiceTab::txtDiscount_TextChange() { markFieldValidity(window_.edit("txtDiscount"), validateDouble); }
void InvoiceTab::txtTaxRate_TextChange() { markFieldValidity(window_.edit("txtTaxRate"), validateTax); }

void InvoiceTab::invoiceAddItem_Action() {}
void InvoiceTab::invoiceEditItem_Action() {}
void InvoiceTab::invoiceDeleteEntry_Action() { deleteInvoiceLine(); }
void InvoiceTab::invoiceItem_Action() {}
void InvoiceTab::invoiceService_Action() {}

void InvoiceTab::invoiceList_Open() {
    auto* list = window_.list("invoiceList");
    list->setColumnAlignment(0, 1);
    list->setColumnAlignment(1, 2);
    list->setColumnAlignment(2, 2);
    list->setColumnAlignment(3, 1);
    for (int column = 4; column <= 7; ++column) list->setColumnAlignment(column, 3);
}

void InvoiceTab::invoiceList_DoubleClick() {}
void InvoiceTab::invoiceNavigate_Up() { navigateUp(); }
void InvoiceTab::invoiceNavigate_Down() { navigateDown(); }
void InvoiceTab::invoiceSave_Action() {}
void InvoiceTab::invoiceSaveChanges_Action() {
    saveEditInvoice();
    saveEditInvoiceJobs();
}
void InvoiceTab::paymentButton_Action() { app::state().run(app::Command::ShowPayments); }
void InvoiceTab::PushButton8_Action() { checkInvoiceStatus(); }
void InvoiceTab::PushButton9_Action() { app::state().run(app::Command::PrintInvoice); }

}  // namespace invoices
