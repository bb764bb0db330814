#pragma once
// The Projects page: the list of active projects and the time-tracking editor.
#include "platform/controls/ControlTable.h"
#include <span>

namespace projects {

std::span<const platform::ControlRow> projectsTabControls();

}  // namespace projects
