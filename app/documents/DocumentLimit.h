#pragma once
// The largest a document may come to: its tab's Discount, Sub Total, Tax and Total labels show
// every figure up to it whole (and more, in the room beside them, for an older stored document
// beyond it). A line that would take a total past it is refused.
#include "app/documents/DocumentLine.h"

namespace app::documents {

// 999,999,999,999.99, either sign: a thousand lines of the largest amount a line may come to.
inline constexpr double kLargestDocumentTotal = 999999999999.99;
// kLargestDocumentTotal as money: "999,999,999,999.99".
QString largestDocumentTotalText();

// Whether the totals `after` a change of the lines take one past the largest document total, as
// shown in cents, or further past it than `before`: a stored document beyond it can still be
// changed in every way that does not make it larger.
bool passesLargestTotal(const DocumentTotals& before, const DocumentTotals& after);

}  // namespace app::documents
