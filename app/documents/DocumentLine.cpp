#include "app/documents/DocumentLine.h"

namespace app::documents {

double lineAmount(const DocumentLine& line) { return line.price * line.quantity - line.discount; }

double lineTax(const DocumentLine& line) { return lineAmount(line) * line.taxRate; }

DocumentTotals totalsOf(const QVector<DocumentLine>& lines) {
    DocumentTotals totals;
    for (const DocumentLine& line : lines) {
        totals.discount += line.discount;
        totals.subTotal += lineAmount(line);
        totals.tax += lineTax(line);
    }
    return totals;
}

}  // namespace app::documents
