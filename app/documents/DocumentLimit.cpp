#include "app/documents/DocumentLimit.h"

#include "platform/Conversions.h"
#include <cmath>

namespace app::documents {

namespace {

double shownSize(double amount) { return std::fabs(platform::WholeCents(amount)); }

}  // namespace

QString largestDocumentTotalText() { return platform::Format(kLargestDocumentTotal, "#,###,##0.00"); }

bool passesLargestTotal(const DocumentTotals& before, const DocumentTotals& after) {
    const double largest = shownSize(kLargestDocumentTotal);
    const double befores[] = {before.discount, before.subTotal, before.tax, before.total()};
    const double afters[] = {after.discount, after.subTotal, after.tax, after.total()};
    for (std::size_t total = 0; total < std::size(afters); ++total)
        if (shownSize(afters[total]) > largest && shownSize(afters[total]) > shownSize(befores[total])) return true;
    return false;
}

}  // namespace app::documents
