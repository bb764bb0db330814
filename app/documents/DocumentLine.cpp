/*
 * Turns a line's stored doubles into decimals and hands them to the shared arithmetic, so single
 * lines and whole documents are worked out by the same steps.
 */
#include "app/documents/DocumentLine.h"

namespace app::documents {

using platform::Decimal;

Decimal lineAmount(const DocumentLine& line) {
    return db::lineAmount(Decimal::ofStored(line.price), Decimal::ofStored(line.quantity), Decimal::ofStored(line.discount));
}

Decimal lineTax(const DocumentLine& line) { return db::lineTax(lineAmount(line), Decimal::ofStored(line.taxRate)); }

Decimal lineTotal(const DocumentLine& line) {
    const Decimal amount = lineAmount(line);
    return db::lineTotal(amount, db::lineTax(amount, Decimal::ofStored(line.taxRate)));
}

DocumentTotals totalsOf(const QVector<DocumentLine>& lines) {
    DocumentTotals totals;
    for (const DocumentLine& line : lines) {
        // Worked out once per line, because both the sub total and the tax start from it.
        const Decimal amount = lineAmount(line);
        totals.addLine(Decimal::ofStored(line.discount), amount, db::lineTax(amount, Decimal::ofStored(line.taxRate)));
    }
    return totals;
}

}  // namespace app::documents
