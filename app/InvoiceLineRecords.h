#pragma once
// Rows that an invoice leaves in a table no first run creates (the inventory movement, the
// service records): one row per line that carries the table's kind of code, keyed on from
// MAX(key) + 1, with the customer, the code in upper case, the invoice date and the quantity.
// A database without the table gets nothing written and no message.
#include "app/DocumentTabViews.h"
#include <QString>
#include <QVector>

namespace app {

struct LineRecordTable {
    const char* table;
    const char* key;
    const char* codeColumn;
    const char* dateColumn;
    QString InvoiceLine::*code;  // the lines without this code are passed over
};

// `typedDate` is the invoice date as typed; when it is not a date, today is written and the
// user is told. All rows are written or none (the user is told).
void writeLineRecords(const LineRecordTable& table, const QString& typedDate, long long customerId,
                      const QVector<InvoiceLine>& lines);

}  // namespace app
