/*
 * Rounds through the display format, then scales to cents.
 */
#include "Cents.h"
#include "platform/Conversions.h"
#include <cmath>

namespace payments {

double wholeCents(double amount) {
    // The outer rounding removes binary error: 0.29 * 100.0 falls just short of 29.
    return std::round(platform::CDbl(platform::Format(amount, QStringLiteral("######0.00"))) * 100.0);
}

}  // namespace payments
