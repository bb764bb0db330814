#pragma once
// Typed views of the Invoice and Estimate tabs for the folders that may not include them.
// Each tab implements its view and registers it with the application state while it exists
// (AppState::invoiceTab, AppState::estimateTab). The views grow with what other folders need
// of the tabs: payments the invoice's number, date, total, lock and status, printing a save
// and reload, the conversions a new invoice to fill.
#include "app/CustomerPair.h"
#include <QString>
#include <QVector>

namespace app {

class DocumentTabView {
public:
    virtual ~DocumentTabView() = default;
    virtual CustomerPair customerPair() const = 0;
};

// One row of the Invoice tab's line list, as far as other folders read it.
struct InvoiceLine {
    QString itemCode;  // empty on service and free lines
    double quantity = 0;
};

class InvoiceTabView : public DocumentTabView {
public:
    // The invoice date as typed.
    virtual QString invoiceDate() const = 0;
    // The rows of the line list, in list order.
    virtual QVector<InvoiceLine> lines() const = 0;
};

class EstimateTabView : public DocumentTabView {};

}  // namespace app
