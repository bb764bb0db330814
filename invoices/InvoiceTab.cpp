/*
 * Connects the controls of the Invoice page to the shared document parts: page_ gives access to
 * the fields and the line list, entry_ handles the line being typed, and editor_ loads, saves and
 * browses. The constructor registers a handler for each event name, and many handlers only forward
 * to one of these parts. Other windows reach the tab through app::state(), where it enters itself
 * on construction and withdraws on destruction. fillNewInvoice and goTo pass the step that
 * replaces the shown invoice as a callback, so their callers cannot take it as done when the call
 * returns.
 */
#include "InvoiceTab.h"
#include "InvoiceDocument.h"
#include "InvoiceSourceRows.h"
#include "app/AppState.h"
#include "app/ConnectOrReport.h"
#include "app/TabPanel.h"
#include "app/Validators.h"
#include "app/documents/DocumentLimit.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"
#include "platform/controls/ControlWindow.h"

namespace invoices {

using app::universalMethods::markFieldValidity;
using app::universalMethods::validateAmount;
using app::universalMethods::validateInteger;
using app::universalMethods::validateTax;
using namespace app::documents;

// entry_ and editor_ are built on page_, so page_ has to stay declared before them in the class;
// members are initialised in declaration order, not in the order written here. The handlers
// capture this, so the window must not raise these events once the tab is gone.
InvoiceTab::InvoiceTab(platform::ControlWindow& window)
    : window_(window), page_(window, kInvoiceDocument), entry_(page_), editor_(page_) {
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
    editor_.setAlsoOnNewSave(markSourcesInvoiced);
    // A new tab starts with a new document.
    app::state().setUnsavedChanges(app::Document::Invoice, false);
    // Comes last, so whoever finds the tab through the state gets one whose handlers and save hook
    // are in place.
    app::state().setInvoiceTab(this);
}

InvoiceTab::~InvoiceTab() { app::state().withdrawInvoiceTab(this); }

// The state knows the tab by its interface only; the cast gives nullptr both for no tab and for
// one of another type.
InvoiceTab* openInvoiceTab() { return dynamic_cast<InvoiceTab*>(app::state().invoiceTab()); }

app::CustomerPair InvoiceTab::customerPair() const { return page_.customerPair(); }

long long InvoiceTab::invoiceNumber() const { return page_.shownNumber(); }

// False has two meanings: the shown number is not stored, or the connection could not be opened.
// Every call opens a connection, so callers in a loop should ask once and keep the answer.
bool InvoiceTab::invoiceIsStored() const {
    auto connection = app::connectOrReport(app::kConnectIssue);
    return connection && page_.shownIsStored(*connection);
}

QString InvoiceTab::invoiceDate() const { return window_.edit("txtDate")->text(); }

long long InvoiceTab::customerId() const {
    return static_cast<long long>(platform::CDbl(customerPair().chosenId()));
}

// Worked out afresh from the lines in the list, not read back from the total label.
platform::Decimal InvoiceTab::total() const { return totalsOf(lines()).total(); }

QString InvoiceTab::status() const { return window_.popup("popStatus")->text(); }

QVector<app::InvoiceLine> InvoiceTab::lines() const { return page_.lines().lines(); }

void InvoiceTab::showPaidState(long long invoiceNumber, const QString& status) {
    // The report may concern an invoice that is no longer shown, or a number not yet stored;
    // neither may change the editor.
    if (invoiceNumber != page_.shownNumber() || !invoiceIsStored()) return;
    window_.popup("popStatus")->selectText(status);
    const bool paid = status == QLatin1String("Paid");
    for (const PaidLockRow& row : kPaidLock) setEnabling(window_, row.control, paid ? row.paid : row.open);
}

std::optional<long long> InvoiceTab::saveIfUnsavedAndReload() { return editor_.saveIfUnsavedAndReload(); }

// The limits are checked before the question about unsaved work, so nobody is asked to save for
// the sake of lines that are then refused. True means that the lines were accepted, not that the
// new invoice is filled already. The conversion is captured by value because the callback may
// outlive the caller's object.
bool InvoiceTab::fillNewInvoice(const app::InvoiceConversion& conversion) {
    if (refusesNewInvoiceOf(conversion.lines)) return false;
    editor_.askToSaveThen([this, conversion] { fill(conversion); });
    return true;
}

bool InvoiceTab::refusesNewInvoiceOf(const QVector<app::InvoiceLine>& lines) const { return refusesLines({}, lines); }

// The refusal depends on the shown and the added lines together; a new invoice passes an empty
// list for the shown ones. The message is given here, so a caller that gets true only has to stop.
bool InvoiceTab::refusesLines(const QVector<app::InvoiceLine>& shown, const QVector<app::InvoiceLine>& added) const {
    const std::optional<QString> refusal = refusalOfNewLines(shown, added, kInvoiceDocument.messages.totalTooLarge);
    if (refusal) platform::MsgBox(*refusal);
    return refusal.has_value();
}

void InvoiceTab::fill(const app::InvoiceConversion& conversion) {
    if (!editor_.newDocument()) return;
    // A source number of 12 is written into its label, while 0, meaning no source, leaves the
    // label empty.
    const auto mark = [](long long source) { return source > 0 ? platform::Str(source) : QString(); };
    page_.setLabel(kInvoiceDocument.controls.fromEstimate, mark(conversion.fromEstimate));
    page_.setLabel(kInvoiceDocument.controls.fromProject, mark(conversion.fromProject));
    {
        // The braces end the life of this object as soon as the customer is selected, before the
        // terms are copied and the lines appended.
        app::TaxSwitchOff choosing;
        customerPair().selectById(platform::Str(conversion.customerId));
    }
    editor_.copyCustomerTerms();
    LineList list = page_.lines();
    for (app::InvoiceLine line : conversion.lines) {
        // The loop works on a copy, so the conversion keeps its own ids; the id from the source
        // document is not carried into this invoice.
        line.lineId = 0;
        list.append(line, LineTexts::asStored(line));
    }
    page_.showTotals();
    page_.setUnsaved(true);
    bringToFront();
}

void InvoiceTab::newInvoice() { newInvoiceNumber(); }

void InvoiceTab::appendLines(const QVector<app::InvoiceLine>& lines) {
    LineList list = page_.lines();
    // Checked for all lines at once before the first is appended, so a refusal leaves the list as
    // it was.
    if (refusesLines(list.lines(), lines)) return;
    // Asked once for the whole batch, since each call opens a connection.
    const bool stored = invoiceIsStored();
    for (app::InvoiceLine line : lines) {
        line.lineId = 0;
        list.append(line, LineTexts::asStored(line), stored);
    }
    page_.showTotals();
}

void InvoiceTab::mainWindowActivated() {
    // Only enables: an invoice that is not open keeps its pop-ups as its editor left them.
    if (window_.popup("popStatus")->text() == "Open") {
        window_.popup("popStatus")->setEnabled(true);
        window_.popup("customer")->setEnabled(true);
    }
}

void InvoiceTab::bringToFront() { window_.tabPanel(app::kTabPanelName)->setValue(app::InvoicePage); }

void InvoiceTab::newInvoiceNumber() { editor_.newDocument(); }
void InvoiceTab::navigateUp() { editor_.browseUp(); }
void InvoiceTab::navigateDown() { editor_.browseDown(); }

// If the first invoice is 1001, the seed is 1000: from 1001 the arrow goes on to browseDown, while
// a shown number of 1000 or less gets the message.
void InvoiceTab::minimumInvoice() {
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    const long long seed = firstNumber(*connection, kInvoiceDocument.tables) - 1;
    connection.reset();
    if (seed < page_.shownNumber())
        navigateDown();
    else
        platform::MsgBox("This is your first invoice.");
}

// The number and the callback are captured by value because the load may have to wait for an
// answer. The page comes to the front only after a successful load, but `loaded` hears the result
// either way, so the caller can report a missing invoice.
void InvoiceTab::goTo(long long number, std::function<void(LoadResult)> loaded) {
    leaveThen([this, number, loaded] {
        const LoadResult result = editor_.load(number, {.unlockPopups = true, .emptyEntryFields = false});
        if (result == LoadResult::Loaded) bringToFront();
        loaded(result);
    });
}

void InvoiceTab::leaveThen(std::function<void()> then) {
    editor_.leaveThen(std::move(then), [this] { bringToFront(); });
}

void InvoiceTab::changeInvoiceStatus() { editor_.statusChanged(); }
void InvoiceTab::checkInvoiceStatus() { editor_.startNew(); }
void InvoiceTab::createNewInvoice() { editor_.createNew(); }

void InvoiceTab::customer_Change() { editor_.customerChanged(); }
void InvoiceTab::popStatus_Change() { changeInvoiceStatus(); }

void InvoiceTab::txtDate_Open() { window_.edit("txtDate")->setText(platform::ShortDate(QDate::currentDate())); }

// These checks run at every change of the text, so they also see half-typed values. The PO field
// is held to a whole number, price, quantity and discount to an amount, and the tax rate to its
// own rule.
void InvoiceTab::txtPO_TextChange() { markFieldValidity(window_.edit("txtPO"), validateInteger); }
void InvoiceTab::txtPrice_TextChange() { markFieldValidity(window_.edit("txtPrice"), validateAmount); }
void InvoiceTab::txtQuantity_TextChange() { markFieldValidity(window_.edit("txtQuantity"), validateAmount); }
void InvoiceTab::txtDiscount_TextChange() { markFieldValidity(window_.edit("txtDiscount"), validateAmount); }
void InvoiceTab::txtTaxRate_TextChange() { markFieldValidity(window_.edit("txtTaxRate"), validateTax); }

void InvoiceTab::invoiceAddItem_Action() { entry_.add(); }
void InvoiceTab::invoiceEditItem_Action() { entry_.edit(); }
void InvoiceTab::invoiceDeleteEntry_Action() { entry_.remove(); }
void InvoiceTab::invoiceItem_Action() { entry_.boxClicked(CodeKind::Item); }
void InvoiceTab::invoiceService_Action() { entry_.boxClicked(CodeKind::Service); }

void InvoiceTab::invoiceList_Open() {
    auto* list = window_.list("invoiceList");
    list->setColumnAlignment(0, 1);
    list->setColumnAlignment(1, 2);
    list->setColumnAlignment(2, 2);
    list->setColumnAlignment(3, 1);
    // Columns 4 to 7 are price, quantity, tax and amount in kInvoiceDocument.columns. Those from 8
    // on are given no alignment, as their width in the control table is 0%.
    for (int column = 4; column <= 7; ++column) list->setColumnAlignment(column, 3);
}

void InvoiceTab::invoiceList_DoubleClick() { entry_.pick(); }
void InvoiceTab::invoiceNavigate_Up() { navigateUp(); }
void InvoiceTab::invoiceNavigate_Down() { navigateDown(); }
// Both save buttons take the same path; kEnabling decides which of them can be clicked,
// "invoiceSave" for a new invoice and "invoiceSaveChanges" for a stored one.
void InvoiceTab::invoiceSave_Action() { editor_.save(); }
void InvoiceTab::invoiceSaveChanges_Action() { editor_.save(); }
// Goes through the application state as a command, so the tab needs no knowledge of the payments
// window.
void InvoiceTab::paymentButton_Action() { app::state().run(app::Command::ShowPayments); }
void InvoiceTab::PushButton8_Action() { checkInvoiceStatus(); }
void InvoiceTab::PushButton9_Action() { app::state().run(app::Command::PrintInvoice); }

}  // namespace invoices
