#pragma once
// The Estimate page: the estimate editor, every control a direct child of the tab panel.
#include "platform/controls/ControlTable.h"
#include <span>

namespace estimates {

std::span<const platform::ControlRow> estimateTabControls();

}  // namespace estimates
