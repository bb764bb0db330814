#pragma once
// One line of an invoice or an estimate as a tab holds it, worked out by the arithmetic every
// document shares (db/DocumentArithmetic.h) from its stored values.
#include "db/DocumentArithmetic.h"
#include <QString>
#include <QVector>

namespace app::documents {

struct DocumentLine {
    long long lineId = 0;  // the stored line's key; 0 for a line that is not stored
    QString itemCode;      // an item line's code, upper case; else empty
    QString serviceCode;   // a service line's code, upper case; else empty
    QString description;
    double price = 0;
    double quantity = 0;
    double discount = 0;  // an amount of money, not a percentage
    double taxRate = 0;   // a fraction: 0.06 for 6%
    QString comments;
    long long projectId = 0;  // invoices: the project the line was made from; 0 for none
    double seconds = 0;       // invoices: the tracked seconds of a project line; never stored
};

platform::Decimal lineAmount(const DocumentLine& line);
platform::Decimal lineTax(const DocumentLine& line);
platform::Decimal lineTotal(const DocumentLine& line);  // its amount and its tax

using db::DocumentTotals;

DocumentTotals totalsOf(const QVector<DocumentLine>& lines);

}  // namespace app::documents
