#pragma once
// Typed views of the Invoice and Estimate tabs for the folders that may not include them.
// Each tab implements its view and registers it with the application state while it exists
// (AppState::invoiceTab, AppState::estimateTab). The views grow with what other folders need
// of the tabs: payments the invoice's number, date, total, lock and status, printing a save
// and reload of either document, the conversions a new invoice to fill.
#include "app/CustomerPair.h"
#include "app/documents/DocumentLine.h"
#include <QString>
#include <QVector>
#include <optional>

namespace app {

class DocumentTabView {
public:
    virtual ~DocumentTabView() = default;
    virtual CustomerPair customerPair() const = 0;
};

// One line of the Invoice tab's line list.
using InvoiceLine = documents::DocumentLine;

// What a conversion (an estimate, a project) puts on a new invoice.
struct InvoiceConversion {
    long long customerId = 0;
    QVector<InvoiceLine> lines;  // lineId is not used: every line is new
    long long fromEstimate = 0;  // the estimate the invoice is made from, or 0
    long long fromProject = 0;   // the project the invoice is made from, or 0
};

class InvoiceTabView : public DocumentTabView {
public:
    // The number the tab shows: a stored invoice's own, or MAX(invoiceNumber) + 1 for a new one.
    virtual long long invoiceNumber() const = 0;
    // Whether that number is a stored invoice's (at most MAX(invoiceNumber)). A failed
    // connection is reported and reads false.
    virtual bool invoiceIsStored() const = 0;
    // The invoice date as typed.
    virtual QString invoiceDate() const = 0;
    // The chosen customer's ID; 0 for "Select..." and for no choice.
    virtual long long customerId() const = 0;
    // Sub Total + Sales Tax, exactly as the lines' own values add up, not rounded.
    virtual platform::Decimal total() const = 0;
    // The status pop-up's word: "Open", "Paid" or "Void"; "" with none chosen.
    virtual QString status() const = 0;
    // The rows of the line list, in list order.
    virtual QVector<InvoiceLine> lines() const = 0;

    // The paid-state step: when the tab shows stored invoice `invoiceNumber`, selects `status`
    // ("Paid" or "Open") in the status pop-up and locks the editor for "Paid", unlocks it for
    // "Open". A tab showing another invoice, or a new one, is left alone.
    virtual void showPaidState(long long invoiceNumber, const QString& status) = 0;

    // Saves the shown invoice when it has unsaved changes, with every check of the Save
    // buttons, and loads the saved invoice again by its own number. Returns the number of the
    // stored invoice the tab then shows (the shown one when nothing needed saving); nothing
    // when the save was refused or failed (the user was told), or when the tab shows a new
    // invoice with nothing to save.
    virtual std::optional<long long> saveIfUnsavedAndReload() = 0;

    // Fills a new invoice from a conversion and brings the Invoice tab to the front: the
    // customer (with its present rate and terms), the lines, the totals, and the mark of the
    // source, which becomes "Invoiced" when this invoice is saved. When the tab holds work
    // that would be lost, the save-before-new window asks first and the fill follows its
    // answer ("Yes" fills only once the save succeeded). False, after the message that names
    // the limit and with nothing asked or changed, for lines an invoice may not take: a line
    // past the largest amount, or a total past the largest document total.
    virtual bool fillNewInvoice(const InvoiceConversion& conversion) = 0;
    // Whether fillNewInvoice would refuse `lines`, after the same message: for a conversion that
    // must change nothing, its source included, before the invoice is made.
    virtual bool refusesNewInvoiceOf(const QVector<InvoiceLine>& lines) const = 0;

    // The tab becomes a new invoice numbered MAX(invoiceNumber) + 1, without asking.
    virtual void newInvoice() = 0;
    // Adds `lines` after the lines shown, as new lines of the shown invoice, with the totals;
    // refused as fillNewInvoice refuses, with nothing added.
    virtual void appendLines(const QVector<InvoiceLine>& lines) = 0;
};

class EstimateTabView : public DocumentTabView {
public:
    // The number the tab shows: a stored estimate's own, or MAX(estimateNumber) + 1 for a new one.
    virtual long long estimateNumber() const = 0;
    // Whether that number is a stored estimate's (at most MAX(estimateNumber)). A failed
    // connection is reported and reads false.
    virtual bool estimateIsStored() const = 0;
    // Saves the shown estimate when it has unsaved changes, with every check of the Save
    // buttons, and loads the saved estimate again by its own number. Returns the number of the
    // stored estimate the tab then shows (the shown one when nothing needed saving); nothing
    // when the save was refused or failed (the user was told), or when the tab shows a new
    // estimate with nothing to save.
    virtual std::optional<long long> saveIfUnsavedAndReload() = 0;
};

}  // namespace app
