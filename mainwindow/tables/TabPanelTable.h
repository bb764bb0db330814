#pragma once
// The tab panel `TabSelect` that carries every other control of the main window, and the
// Reports page's launch buttons.
#include "platform/controls/ControlTable.h"
#include <span>

namespace mainwindow {

// Value of `TabSelect` with each page in front.
enum TabPage : int {
    EstimatePage = 0,
    InvoicePage = 1,
    ProjectsPage = 2,
    CustomersPage = 3,
    InventoryPage = 4,
    ServicesPage = 5,
    ReportsPage = 6,
};

inline constexpr const char* kTabPanelName = "TabSelect";

// `TabSelect` first, then the Reports page's frames and buttons.
std::span<const platform::ControlRow> tabPanelControls();

}  // namespace mainwindow
