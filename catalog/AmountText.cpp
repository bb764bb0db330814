/*
 * Turns a stored amount into the text of a form field.
 */
#include "AmountText.h"
#include "platform/Conversions.h"

namespace catalog {

QString amountForField(double value) { return platform::FormatInFull(value, "######0.00"); }

}  // namespace catalog
