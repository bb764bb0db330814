#pragma once
// The controls of the "Customer Import" window.
#include "platform/controls/ControlTable.h"
#include <span>

namespace customers {

std::span<const platform::ControlRow> customerImportControls();

}  // namespace customers
