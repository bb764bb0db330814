#pragma once
// The Reports page: eleven buttons, each bringing its report window to the front.
#include "WindowOpeners.h"

namespace platform {
class ControlWindow;
}

namespace mainwindow {

class ReportsTab {
public:
    ReportsTab(platform::ControlWindow& window, WindowOpeners& openers);
};

}  // namespace mainwindow
