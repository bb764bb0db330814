#include "app/documents/DocumentLimit.h"

#include "platform/Conversions.h"

namespace app::documents {

namespace {

using platform::Decimal;

// How far a total is from nothing, to the cent as it is shown.
Decimal shownSize(const Decimal& amount) {
    const Decimal shown = amount.rounded(2);
    return shown.sign() < 0 ? -shown : shown;
}

}  // namespace

QString largestDocumentTotalText() { return platform::Format(kLargestDocumentTotal, "#,###,##0.00"); }

bool passesLargestTotal(const DocumentTotals& before, const DocumentTotals& after) {
    const Decimal largest = Decimal::ofStored(kLargestDocumentTotal);
    const Decimal befores[] = {before.discount, before.subTotal, before.tax, before.total()};
    const Decimal afters[] = {after.discount, after.subTotal, after.tax, after.total()};
    for (std::size_t total = 0; total < std::size(afters); ++total)
        if (shownSize(afters[total]) > largest && shownSize(afters[total]) > shownSize(befores[total])) return true;
    return false;
}

}  // namespace app::documents
