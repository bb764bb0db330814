#pragma once
// The Customers page: the customer form, its address frame and the list of active customers.
#include "platform/controls/ControlTable.h"
#include <span>

namespace customers {

std::span<const platform::ControlRow> customersTabControls();

}  // namespace customers
