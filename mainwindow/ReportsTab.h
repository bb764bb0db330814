#pragma once
// The Reports page: eleven buttons, each bringing its report window to the front.
namespace platform {
class ControlWindow;
}

namespace mainwindow {

class ReportsTab {
public:
    explicit ReportsTab(platform::ControlWindow& window);
};

}  // namespace mainwindow
