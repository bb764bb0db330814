#include "ServicesTabTable.h"
#include "app/TabPanel.h"

namespace catalog {
namespace {

using K = platform::ControlKind;
using E = platform::EventKind;

constexpr const char* kPanel = app::kTabPanelName;
constexpr int kPage = app::ServicesPage;

// The service form's fields are the tab panel's, like its buttons and its list.
const platform::ControlRow kRows[] = {
    {"GroupBox10", K::GroupBox, kPanel, kPage, 38, 60, 659, 335, "Add/Edit Services", {}, {}},
    {"txtServiceID", K::EditField, kPanel, kPage, 59, 112, 110, 24, "", {.limitText = 12}, {}},
    {"txtServiceName", K::EditField, kPanel, kPage, 59, 162, 207, 22, "", {.limitText = 41}, {}},
    {"txtServiceComment", K::EditField, kPanel, kPage, 59, 212, 207, 156, "", {.multiline = true}, {}},
    {"StaticText65", K::Label, kPanel, kPage, 59, 92, 60, 16, "Service ID:", {}, {}},
    {"StaticText68", K::Label, kPanel, kPage, 59, 142, 73, 16, "Item Name:", {}, {}},
    {"StaticText69", K::Label, kPanel, kPage, 59, 192, 97, 17, "Comment:", {.multiline = true}, {}},
    {"txtServiceCost", K::EditField, kPanel, kPage, 405, 112, 53, 24, "", {},
     {{{E::TextChange, "txtServiceCost_TextChange"}}}},
    {"txtServicePrice", K::EditField, kPanel, kPage, 521, 112, 53, 24, "", {},
     {{{E::TextChange, "txtServicePrice_TextChange"}}}},
    {"serviceEdit", K::PushButton, kPanel, kPage, 500, 302, 85, 20, "Update", {.disabled = true},
     {{{E::Action, "serviceEdit_Action"}}}},
    {"txtServiceUnit", K::EditField, kPanel, kPage, 403, 160, 53, 24, "", {}, {}},
    {"serviceAdd", K::PushButton, kPanel, kPage, 403, 302, 85, 20, "Add Item", {.isDefault = true},
     {{{E::Action, "serviceAdd_Action"}}}},
    {"serviceCancel", K::PushButton, kPanel, kPage, 403, 348, 85, 20, "Cancel", {.isCancel = true},
     {{{E::Action, "serviceCancel_Action"}}}},
    {"serviceDeactivate", K::PushButton, kPanel, kPage, 500, 348, 85, 20, "Deactivate", {},
     {{{E::Action, "serviceDeactivate_Action"}}}},
    {"StaticText70", K::Label, kPanel, kPage, 403, 140, 60, 16, "Unit:", {}, {}},
    {"StaticText71", K::Label, kPanel, kPage, 521, 92, 60, 16, "Price:", {}, {}},
    {"GroupBox12", K::GroupBox, kPanel, kPage, 38, 415, 659, 197, "Active Services", {}, {}},
    {"StaticText74", K::Label, kPanel, kPage, 250, 589, 234, 19, "Double Click an item to edit that item",
     {.textSize = 10, .textAlign = 1}, {}},
    {"serviceListBox", K::Listbox, kPanel, kPage, 44, 438, 648, 150,
     "Service ID\tItem Name\tDescription\tUnit\tCost\tPrice", {.columnWidths = "fit,rest,rest,fit,fit,fit"},
     {{{E::Open, "serviceListBox_Open"},
       {E::DoubleClick, "serviceListBox_DoubleClick"},
       {E::CellBackgroundPaint, "serviceListBox_CellBackgroundPaint"}}}},
    {"StaticText122", K::Label, kPanel, kPage, 405, 92, 60, 16, "Your Cost:", {}, {}},
};

}  // namespace

std::span<const platform::ControlRow> servicesTabControls() { return kRows; }

}  // namespace catalog
