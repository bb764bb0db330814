/*
 * Holds the one control row that builds the tab panel; its captions, parted by `\r`, must stay in
 * the order of TabPage.
 */
#include "app/TabPanel.h"

namespace app {
namespace {

const platform::ControlRow kTabPanelRows[] = {
    {kTabPanelName, platform::ControlKind::TabPanel, nullptr, -1, 20, 14, 695, 616,
     "Estimate\rInvoice\rProjects\rCustomers\rInventory\rServices\rReports",
     {.textSize = 10, .initialValue = EstimatePage}, {}},
};

}  // namespace

std::span<const platform::ControlRow> tabPanelControls() { return kTabPanelRows; }

}  // namespace app
