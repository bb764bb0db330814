#pragma once
// The main window's tab panel `TabSelect`, whose pages carry every other control of the window.
// Each page's table lives with the folder that runs the page and names the panel and its page.
#include "platform/controls/ControlTable.h"
#include <span>

namespace app {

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

// The panel alone: built first, so that the pages' tables find it.
std::span<const platform::ControlRow> tabPanelControls();

}  // namespace app
