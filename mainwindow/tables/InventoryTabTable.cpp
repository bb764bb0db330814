/*
 * Lays out the Inventory and Services pages as two constant tables of control rows. Both pages
 * follow one plan: an entry form at the top, its buttons at the lower right of the form, and a
 * list of records below. They differ in ownership, since the inventory form's fields belong to
 * their group box while the controls of the services form belong to the tab panel. The rows name
 * their event handlers as text, so whoever registers the handlers must use the same spelling.
 */
#include "InventoryTabTable.h"
#include "TabPanelTable.h"

namespace mainwindow {
namespace {

using K = platform::ControlKind;
using E = platform::EventKind;

constexpr const char* kPanel = kTabPanelName;
// Used both as the frame's own name and as the parent of its fields, so that the two cannot drift
// apart. The frame's row stands before the rows that refer to it.
constexpr const char* kItemForm = "GroupBox7";
// Only for rows whose parent is the item form. A row placed directly on the tab panel needs a real
// page number instead, as the buttons and the list have. Positions of the children are not counted
// from the frame's corner: txtItemComment runs from 212 to 212 + 135 = 347, which fits the frame's
// span of 60 to 395 as it stands.
constexpr int kIn = -1;  // children of a frame carry no page of their own

// The item form's fields live in their frame; buttons and the list are the tab panel's.
const platform::ControlRow kInventoryRows[] = {
    {kItemForm, K::GroupBox, kPanel, InventoryPage, 38, 60, 659, 335, "Add/Edit Inventory Items", {}, {}},
    {"txtItemID", K::EditField, kItemForm, kIn, 59, 112, 110, 24, "", {.limitText = 12}, {}},
    {"txtItemName", K::EditField, kItemForm, kIn, 59, 162, 207, 22, "", {.limitText = 41}, {}},
    {"txtItemComment", K::EditField, kItemForm, kIn, 59, 212, 207, 135, "", {.multiline = true}, {}},
    {"StaticText55", K::Label, kItemForm, kIn, 59, 92, 60, 16, "Item ID:", {}, {}},
    {"StaticText56", K::Label, kItemForm, kIn, 59, 142, 73, 16, "Item Name:", {}, {}},
    {"StaticText57", K::Label, kItemForm, kIn, 59, 192, 97, 17, "Description:", {.multiline = true}, {}},
    {"txtUnitCost", K::EditField, kItemForm, kIn, 405, 112, 53, 24, "", {},
     {{{E::TextChange, "txtUnitCost_TextChange"}}}},
    {"txtUnitPrice", K::EditField, kItemForm, kIn, 518, 112, 53, 24, "", {},
     {{{E::TextChange, "txtUnitPrice_TextChange"}}}},
    {"txtUnit", K::EditField, kItemForm, kIn, 405, 162, 53, 24, "", {}, {}},
    {"txtInStock", K::EditField, kItemForm, kIn, 518, 162, 53, 24, "", {},
     {{{E::TextChange, "txtInStock_TextChange"}}}},
    {"StaticText59", K::Label, kItemForm, kIn, 518, 142, 73, 16, "In Stock:", {}, {}},
    {"StaticText61", K::Label, kItemForm, kIn, 405, 142, 73, 16, "Unit:", {}, {}},
    {"StaticText62", K::Label, kItemForm, kIn, 405, 92, 73, 16, "Your Cost:", {}, {}},
    {"StaticText66", K::Label, kItemForm, kIn, 518, 92, 73, 16, "Price per:", {}, {}},

    {"itemEdit", K::PushButton, kPanel, InventoryPage, 496, 313, 85, 20, "Update", {.disabled = true},
     {{{E::Action, "itemEdit_Action"}}}},
    {"itemAdd", K::PushButton, kPanel, InventoryPage, 401, 313, 85, 20, "Add Item", {.isDefault = true},
     {{{E::Action, "itemAdd_Action"}}}},
    {"itemCancel", K::PushButton, kPanel, InventoryPage, 401, 359, 85, 20, "Cancel", {.isCancel = true},
     {{{E::Action, "itemCancel_Action"}}}},
    {"itemDeactivate", K::PushButton, kPanel, InventoryPage, 496, 359, 85, 20, "Deactivate", {},
     {{{E::Action, "itemDeactivate_Action"}}}},
    {"GroupBox11", K::GroupBox, kPanel, InventoryPage, 38, 415, 659, 197, "Inventory Items", {}, {}},
    {"inventoryListBox", K::Listbox, kPanel, InventoryPage, 44, 438, 648, 150,
     "ItemID\tItem Name\tDescription\tUnit\tUnit Cost\tPrice\tIn Stock",
     {.columnWidths = "12%,14%,28%,12%,12%,12%,10%"},
     {{{E::Open, "inventoryListBox_Open"},
       {E::DoubleClick, "inventoryListBox_DoubleClick"},
       {E::CellBackgroundPaint, "inventoryListBox_CellBackgroundPaint"}}}},
    {"StaticText67", K::Label, kPanel, InventoryPage, 250, 589, 234, 19, "Double Click an item to edit that item",
     {.textSize = 10, .textAlign = 1}, {}},
};

// Here every row names the tab panel as parent and gives its page, the form's fields included, so
// GroupBox10 owns none of them. The list's headings are separated by tabs and need one width each:
// six headings go with 10 + 25 + 35 + 10 + 10 + 10 = 100 percent. The inventory list does the same
// with seven, because it also shows the stock. Update starts disabled on both pages, while Add
// Item is the default button.
const platform::ControlRow kServicesRows[] = {
    {"GroupBox10", K::GroupBox, kPanel, ServicesPage, 38, 60, 659, 335, "Add/Edit Services", {}, {}},
    {"txtServiceID", K::EditField, kPanel, ServicesPage, 59, 112, 110, 24, "", {.limitText = 12}, {}},
    {"txtServiceName", K::EditField, kPanel, ServicesPage, 59, 162, 207, 22, "", {.limitText = 41}, {}},
    {"txtServiceComment", K::EditField, kPanel, ServicesPage, 59, 212, 207, 156, "", {.multiline = true}, {}},
    {"StaticText65", K::Label, kPanel, ServicesPage, 59, 92, 60, 16, "Service ID:", {}, {}},
    {"StaticText68", K::Label, kPanel, ServicesPage, 59, 142, 73, 16, "Item Name:", {}, {}},
    {"StaticText69", K::Label, kPanel, ServicesPage, 59, 192, 97, 17, "Comment:", {.multiline = true}, {}},
    {"txtServiceCost", K::EditField, kPanel, ServicesPage, 405, 112, 53, 24, "", {},
     {{{E::TextChange, "txtServiceCost_TextChange"}}}},
    {"txtServicePrice", K::EditField, kPanel, ServicesPage, 521, 112, 53, 24, "", {},
     {{{E::TextChange, "txtServicePrice_TextChange"}}}},
    {"serviceEdit", K::PushButton, kPanel, ServicesPage, 500, 302, 85, 20, "Update", {.disabled = true},
     {{{E::Action, "serviceEdit_Action"}}}},
    {"txtServiceUnit", K::EditField, kPanel, ServicesPage, 403, 160, 53, 24, "", {}, {}},
    {"serviceAdd", K::PushButton, kPanel, ServicesPage, 403, 302, 85, 20, "Add Item", {.isDefault = true},
     {{{E::Action, "serviceAdd_Action"}}}},
    {"serviceCancel", K::PushButton, kPanel, ServicesPage, 403, 348, 85, 20, "Cancel", {.isCancel = true},
     {{{E::Action, "serviceCancel_Action"}}}},
    {"serviceDeactivate", K::PushButton, kPanel, ServicesPage, 500, 348, 85, 20, "Deactivate", {},
     {{{E::Action, "serviceDeactivate_Action"}}}},
    {"StaticText70", K::Label, kPanel, ServicesPage, 403, 140, 60, 16, "Unit:", {}, {}},
    {"StaticText71", K::Label, kPanel, ServicesPage, 521, 92, 60, 16, "Price:", {}, {}},
    {"GroupBox12", K::GroupBox, kPanel, ServicesPage, 38, 415, 659, 197, "Active Services", {}, {}},
    {"StaticText74", K::Label, kPanel, ServicesPage, 250, 589, 234, 19, "Double Click an item to edit that item",
     {.textSize = 10, .textAlign = 1}, {}},
    {"serviceListBox", K::Listbox, kPanel, ServicesPage, 44, 438, 648, 150,
     "Service ID\tItem Name\tDescription\tUnit\tCost\tPrice", {.columnWidths = "10%,25%,35%,10%,10%,10%"},
     {{{E::Open, "serviceListBox_Open"},
       {E::DoubleClick, "serviceListBox_DoubleClick"},
       {E::CellBackgroundPaint, "serviceListBox_CellBackgroundPaint"}}}},
    {"StaticText122", K::Label, kPanel, ServicesPage, 405, 92, 60, 16, "Your Cost:", {}, {}},
};

}  // namespace

// Both functions hand out views of static arrays, so nothing is copied and the rows outlive any
// caller.
std::span<const platform::ControlRow> inventoryTabControls() { return kInventoryRows; }
std::span<const platform::ControlRow> servicesTabControls() { return kServicesRows; }

}  // namespace mainwindow
