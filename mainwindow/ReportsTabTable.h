#pragma once
// The Reports page: three frames of launch buttons, one per report window.
#include "platform/controls/ControlTable.h"
#include <span>

namespace mainwindow {

std::span<const platform::ControlRow> reportsTabControls();

}  // namespace mainwindow
