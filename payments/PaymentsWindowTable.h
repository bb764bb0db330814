#pragma once
// The controls of the "Apply Payments" window.
#include "platform/controls/ControlTable.h"
#include <span>

namespace payments {

inline constexpr int kPaymentsWindowWidth = 391;
inline constexpr int kPaymentsWindowHeight = 500;

std::span<const platform::ControlRow> paymentsWindowControls();

}  // namespace payments
