#include "app/documents/DocumentLine.h"

namespace app::documents {

using platform::Money;

Money lineAmount(const DocumentLine& line) {
    return Money::ofStored(line.price) * Money::ofStored(line.quantity) - Money::ofStored(line.discount);
}

Money lineTax(const DocumentLine& line) { return lineAmount(line) * Money::ofStored(line.taxRate); }

DocumentTotals totalsOf(const QVector<DocumentLine>& lines) {
    DocumentTotals totals;
    for (const DocumentLine& line : lines) {
        totals.discount += Money::ofStored(line.discount);
        totals.subTotal += lineAmount(line);
        totals.tax += lineTax(line);
    }
    return totals;
}

}  // namespace app::documents
