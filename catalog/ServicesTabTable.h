#pragma once
// The Services page: the service form above the list of active services.
#include "platform/controls/ControlTable.h"
#include <span>

namespace catalog {

std::span<const platform::ControlRow> servicesTabControls();

}  // namespace catalog
