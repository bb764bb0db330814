#pragma once
// The Inventory and Services pages: an entry form above the list of active records on each.
#include "platform/controls/ControlTable.h"
#include <span>

namespace mainwindow {

std::span<const platform::ControlRow> inventoryTabControls();
std::span<const platform::ControlRow> servicesTabControls();

}  // namespace mainwindow
