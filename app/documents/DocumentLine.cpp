#include "app/documents/DocumentLine.h"

namespace app::documents {

using platform::Decimal;

Decimal lineAmount(const DocumentLine& line) {
    return Decimal::ofStored(line.price) * Decimal::ofStored(line.quantity) - Decimal::ofStored(line.discount);
}

Decimal lineTax(const DocumentLine& line) { return lineAmount(line) * Decimal::ofStored(line.taxRate); }

DocumentTotals totalsOf(const QVector<DocumentLine>& lines) {
    DocumentTotals totals;
    for (const DocumentLine& line : lines) {
        totals.discount += Decimal::ofStored(line.discount);
        totals.subTotal += lineAmount(line);
        totals.tax += lineTax(line);
    }
    return totals;
}

}  // namespace app::documents
