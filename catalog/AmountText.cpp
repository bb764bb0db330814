#include "AmountText.h"
#include "platform/Conversions.h"

namespace catalog {

QString amountForField(double value) {
    const QString twoDecimals = platform::Format(value, "######0.00");
    return platform::CDbl(twoDecimals) == value ? twoDecimals : platform::Str(value);
}

}  // namespace catalog
