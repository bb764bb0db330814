#pragma once
// The Inventory page: the item form in its frame above the list of active items.
#include "platform/controls/ControlTable.h"
#include <span>

namespace catalog {

std::span<const platform::ControlRow> inventoryTabControls();

}  // namespace catalog
