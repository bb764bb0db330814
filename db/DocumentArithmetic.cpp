/*
 * Adds up a document's lines unrounded, then sets its total against its payments in cents.
 */
#include "db/DocumentArithmetic.h"

namespace db {

using platform::Decimal;

void DocumentTotals::addLine(const Decimal& lineDiscount, const Decimal& amount, const Decimal& lineTax) {
    discount += lineDiscount;
    subTotal += amount;
    tax += lineTax;
}

// 10.004 against 9.996 leaves 0, as both round to 10.00 first.
Decimal remainingToPay(const Decimal& total, const Decimal& payments) { return total.rounded(2) - payments.rounded(2); }

bool paidInFull(const Decimal& total, const Decimal& payments) { return remainingToPay(total, payments).sign() <= 0; }

}  // namespace db
