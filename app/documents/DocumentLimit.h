#pragma once
// The largest a line and a document may come to. A money cell shows every line up to the largest
// amount whole, and the tab's Discount, Sub Total, Tax and Total labels every figure up to the
// largest document total (and more, in the room beside them, for an older stored document beyond
// it). Every change of a document's lines that would pass either is refused.
#include "app/documents/DocumentLine.h"
#include <optional>

namespace app::documents {

// 999,999,999,999.99, either sign: a thousand lines of the largest amount a line may come to.
inline constexpr double kLargestDocumentTotal = 999999999999.99;
// kLargestDocumentTotal as money: "999,999,999,999.99".
QString largestDocumentTotalText();

// Whether the line's amount and its amount with tax both fit a money cell: at most the largest
// amount (app/TypedNumber.h), either sign.
bool fitsMoneyCells(const DocumentLine& line);
// "This line would come to more than 999,999,999.99."
QString lineTooLargeText();

// Whether the totals `after` a change of the lines take one past the largest document total, as
// shown in cents, or further past it than `before`: a stored document beyond it can still be
// changed in every way that does not make it larger.
bool passesLargestTotal(const DocumentTotals& before, const DocumentTotals& after);
// The document's own refusal (DocumentMessages::totalTooLarge) with the largest total in it.
QString totalTooLargeText(const char* totalTooLarge);

// What refuses `added` as new lines after the `shown` ones: the line refusal for the first that
// does not fit a money cell, else `totalTooLarge` when they take a total past the largest;
// nothing when they may be added.
std::optional<QString> refusalOfNewLines(const QVector<DocumentLine>& shown, const QVector<DocumentLine>& added,
                                         const char* totalTooLarge);

}  // namespace app::documents
