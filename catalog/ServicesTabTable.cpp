/*
 * Describes the controls of the Services page as a constant table and hands it out as a span.
 * ServicesTab looks the controls up by the names given here and registers its handlers under the
 * event names in the same rows, so either kind of name must be changed in both places. The list's
 * six titles follow the order in which ServicesTab::serviceListRefresh() adds its cells.
 */
#include "ServicesTabTable.h"
#include "app/TabPanel.h"

namespace catalog {
namespace {

using K = platform::ControlKind;
using E = platform::EventKind;

// Every row names this panel as its parent, the group boxes included, so the controls inside a box
// are its siblings and not its children.
constexpr const char* kServicesPanel = app::kTabPanelName;
// Goes with the panel name in every row and ties the control to this one page; a row with another
// page value would not belong to the Services page.
constexpr int kServicesPage = app::ServicesPage;

// The service form's fields are the tab panel's, like its buttons and its list.
const platform::ControlRow kServicesTabRows[] = {
    {"GroupBox10", K::GroupBox, kServicesPanel, kServicesPage, 38, 60, 659, 335, "Add/Edit Services", {}, {}},
    {"txtServiceID", K::EditField, kServicesPanel, kServicesPage, 59, 112, 110, 24, "", {.limitText = 12}, {}},
    {"txtServiceName", K::EditField, kServicesPanel, kServicesPage, 59, 162, 207, 22, "", {.limitText = 41}, {}},
    {"txtServiceComment", K::EditField, kServicesPanel, kServicesPage, 59, 212, 207, 156, "", {.multiline = true}, {}},
    {"StaticText65", K::Label, kServicesPanel, kServicesPage, 59, 92, 60, 16, "Service ID:", {}, {}},
    {"StaticText68", K::Label, kServicesPanel, kServicesPage, 59, 142, 73, 16, "Item Name:", {}, {}},
    {"StaticText69", K::Label, kServicesPanel, kServicesPage, 59, 192, 97, 17, "Comment:", {.multiline = true}, {}},
    {"txtServiceCost", K::EditField, kServicesPanel, kServicesPage, 405, 112, 53, 24, "", {},
     {{{E::TextChange, "txtServiceCost_TextChange"}}}},
    {"txtServicePrice", K::EditField, kServicesPanel, kServicesPage, 521, 112, 53, 24, "", {},
     {{{E::TextChange, "txtServicePrice_TextChange"}}}},
    {"serviceEdit", K::PushButton, kServicesPanel, kServicesPage, 500, 302, 85, 20, "Update", {.disabled = true},
     {{{E::Action, "serviceEdit_Action"}}}},
    {"txtServiceUnit", K::EditField, kServicesPanel, kServicesPage, 403, 160, 53, 24, "", {}, {}},
    {"serviceAdd", K::PushButton, kServicesPanel, kServicesPage, 403, 302, 85, 20, "Add Item", {.isDefault = true},
     {{{E::Action, "serviceAdd_Action"}}}},
    {"serviceCancel", K::PushButton, kServicesPanel, kServicesPage, 403, 348, 85, 20, "Cancel", {.isCancel = true},
     {{{E::Action, "serviceCancel_Action"}}}},
    {"serviceDeactivate", K::PushButton, kServicesPanel, kServicesPage, 500, 348, 85, 20, "Deactivate", {},
     {{{E::Action, "serviceDeactivate_Action"}}}},
    {"StaticText70", K::Label, kServicesPanel, kServicesPage, 403, 140, 60, 16, "Unit:", {}, {}},
    {"StaticText71", K::Label, kServicesPanel, kServicesPage, 521, 92, 60, 16, "Price:", {}, {}},
    {"GroupBox12", K::GroupBox, kServicesPanel, kServicesPage, 38, 415, 659, 197, "Active Services", {}, {}},
    {"StaticText74", K::Label, kServicesPanel, kServicesPage, 250, 589, 234, 19, "Double Click an item to edit that item",
     {.textSize = 10, .textAlign = 1}, {}},
    {"serviceListBox", K::Listbox, kServicesPanel, kServicesPage, 44, 438, 648, 150,
     "Service ID\tItem Name\tDescription\tUnit\tCost\tPrice", {.columnWidths = "code,rest,rest,code,fit,fit"},
     {{{E::Open, "serviceListBox_Open"},
       {E::DoubleClick, "serviceListBox_DoubleClick"},
       {E::CellBackgroundPaint, "serviceListBox_CellBackgroundPaint"}}}},
    {"StaticText122", K::Label, kServicesPanel, kServicesPage, 405, 92, 60, 16, "Your Cost:", {}, {}},
};

}  // namespace

// The span only points at the table and copies nothing. It stays valid after the call because the
// table has static storage. The rows start the form in its adding state: Update is disabled, while
// Add Item is enabled and the default button.
std::span<const platform::ControlRow> servicesTabControls() { return kServicesTabRows; }

}  // namespace catalog
