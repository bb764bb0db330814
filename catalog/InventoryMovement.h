#pragma once
// Records the item lines of an invoice as movement rows: customer, item code, invoice date
// and quantity. The table is optional: a database without tblInventoryMovement gets nothing
// written and no message.
#include "app/DocumentTabViews.h"
#include <QString>
#include <QVector>

namespace catalog {

struct InvoiceMovement {
    QString typedDate;   // the invoice date as typed; not a date: today, with a message
    QString customerId;  // the chosen customer's ID as the pop-up holds it
    QVector<app::InvoiceLine> lines;
};

void saveInventoryMovement(const InvoiceMovement& invoice);

}  // namespace catalog
