#pragma once
// The arithmetic of an invoice or an estimate, and of a report's total, in one place for every
// layer that works a document out: the tabs, the printouts, the reports and the SQL sums
// (db/ExactSums.h). Every figure is an exact decimal of the stored values (platform/Decimal.h),
// rounded only where it is shown or compared in cents.
#include "platform/Decimal.h"

namespace db {

// The line rules are inline: the SQL sums apply them to every line of a decade.

// A line's amount: its price times its quantity less its discount (an amount of money).
inline platform::Decimal lineAmount(const platform::Decimal& price, const platform::Decimal& quantity,
                                    const platform::Decimal& discount) {
    return price * quantity - discount;
}
// A line's tax: its amount times the line's own rate (a fraction: 0.06 for 6%).
inline platform::Decimal lineTax(const platform::Decimal& amount, const platform::Decimal& rate) {
    return amount * rate;
}
// What a line adds to its document's total: its amount and its tax.
inline platform::Decimal lineTotal(const platform::Decimal& amount, const platform::Decimal& tax) {
    return amount + tax;
}

// A document's totals, added up line by line.
struct DocumentTotals {
    platform::Decimal discount;  // for information: the amounts already have their discounts taken off
    platform::Decimal subTotal;
    platform::Decimal tax;

    void addLine(const platform::Decimal& discount, const platform::Decimal& amount, const platform::Decimal& tax);
    // The sum of its lines' totals.
    platform::Decimal total() const { return lineTotal(subTotal, tax); }
};

// What is still owed of an invoice's `total` once `payments` are received: both to the cent, as
// they are shown; below 0 when they paid more.
platform::Decimal remainingToPay(const platform::Decimal& total, const platform::Decimal& payments);
// Whether `payments` pay an invoice's `total` in full: nothing remains to be paid.
bool paidInFull(const platform::Decimal& total, const platform::Decimal& payments);

// A report's total: the figures it lists, each as shown to the cent, added exactly, so that a
// column and its total agree at any size.
class ShownTotal {
public:
    void add(const platform::Decimal& figure) { sum_ += figure.rounded(2); }
    const platform::Decimal& value() const { return sum_; }

private:
    platform::Decimal sum_;
};

}  // namespace db
