/*
 * Measures lines and totals against the largest figures allowed and words the refusals. A line is
 * judged by its amount and its amount with tax; a document by its four totals before a change and
 * the same four after it, so a caller needs both sets of lines at hand before it alters its list.
 * Nothing here changes a line or shows a message.
 */
#include "app/documents/DocumentLimit.h"

#include "app/TypedNumber.h"
#include "platform/Conversions.h"
#include <algorithm>

namespace app::documents {

namespace {

using platform::Decimal;

// How far a total is from nothing, to the cent as it is shown.
Decimal shownSize(const Decimal& amount) {
    // Rounding comes first, so a total of 999,999,999,999.994 counts as 999,999,999,999.99 and
    // still fits.
    const Decimal shown = amount.rounded(2);
    return shown.sign() < 0 ? -shown : shown;
}

}  // namespace

QString largestDocumentTotalText() { return platform::Format(kLargestDocumentTotal, "#,###,##0.00"); }

bool fitsMoneyCells(const DocumentLine& line) {
    const Decimal largest = Decimal::ofStored(kLargestAmount);
    const auto fits = [&largest](const Decimal& amount) { return amount <= largest && -amount <= largest; };
    return fits(lineAmount(line)) && fits(lineTotal(line));
}

QString lineTooLargeText() { return QStringLiteral("This line would come to more than %1.").arg(largestAmountText()); }

bool passesLargestTotal(const DocumentTotals& before, const DocumentTotals& after) {
    const Decimal largest = Decimal::ofStored(kLargestDocumentTotal);
    const Decimal befores[] = {before.discount, before.subTotal, before.tax, before.total()};
    const Decimal afters[] = {after.discount, after.subTotal, after.tax, after.total()};
    // Each total is held against its own earlier figure: one at 1,000,000,000,010.00 may fall to
    // 1,000,000,000,005.00 but not rise to 1,000,000,000,011.00.
    for (std::size_t total = 0; total < std::size(afters); ++total)
        if (shownSize(afters[total]) > largest && shownSize(afters[total]) > shownSize(befores[total])) return true;
    return false;
}

QString totalTooLargeText(const char* totalTooLarge) {
    return QString::fromUtf8(totalTooLarge).arg(largestDocumentTotalText());
}

std::optional<QString> refusalOfNewLines(const QVector<DocumentLine>& shown, const QVector<DocumentLine>& added,
                                         const char* totalTooLarge) {
    // With nothing in `added` both checks pass, as the totals stay equal.
    if (!std::all_of(added.cbegin(), added.cend(), fitsMoneyCells)) return lineTooLargeText();
    if (passesLargestTotal(totalsOf(shown), totalsOf(shown + added))) return totalTooLargeText(totalTooLarge);
    return std::nullopt;
}

}  // namespace app::documents
