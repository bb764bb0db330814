#pragma once
// First numbers of invoices, estimates, projects and purchase orders: whole numbers that fit
// the 32-bit keys, so the seed row just below each one is a valid key too.
#include <QString>
#include <optional>

namespace app {

inline constexpr int kLargestStartingNumber = 2147483647;

// The number a starting-number field holds: digits only, 1 to 2147483647; nothing otherwise.
std::optional<int> startingNumber(const QString& text);

}  // namespace app
