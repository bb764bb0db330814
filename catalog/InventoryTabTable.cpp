/*
 * Describes the Inventory page as a static table of control rows. InventoryTab depends on its
 * strings: it finds controls by the names given here and registers handlers under the same event
 * names, so a renamed control or event has to change in both places. The list's seven headings,
 * its seven column widths and the seven cells InventoryTab adds per row must also stay in step.
 */
#include "InventoryTabTable.h"
#include "app/TabPanel.h"

namespace catalog {
namespace {

using K = platform::ControlKind;
using E = platform::EventKind;

// The item frame, the buttons and the list name this panel as their parent and therefore give the
// page number too.
constexpr const char* kInventoryPanel = app::kTabPanelName;
constexpr int kInventoryPage = app::InventoryPage;
// Serves both as the frame's own name and as the parent of its fields, so one constant keeps the
// two matched.
constexpr const char* kItemForm = "GroupBox7";
// Positions inside the frame still count from the same origin as the frame itself. The description
// field starts at 212 and is 135 high, ending at 347, within the frame's bottom edge of 60 + 335 =
// 395; counted from the frame's top it would end at 407, outside it.
constexpr int kIn = -1;  // children of a frame carry no page of their own

// The item form's fields live in their frame; buttons and the list are the tab panel's.
const platform::ControlRow kInventoryTabRows[] = {
    {kItemForm, K::GroupBox, kInventoryPanel, kInventoryPage, 38, 60, 659, 335, "Add/Edit Inventory Items", {}, {}},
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

    {"itemEdit", K::PushButton, kInventoryPanel, kInventoryPage, 496, 313, 85, 20, "Update", {.disabled = true},
     {{{E::Action, "itemEdit_Action"}}}},
    {"itemAdd", K::PushButton, kInventoryPanel, kInventoryPage, 401, 313, 85, 20, "Add Item", {.isDefault = true},
     {{{E::Action, "itemAdd_Action"}}}},
    {"itemCancel", K::PushButton, kInventoryPanel, kInventoryPage, 401, 359, 85, 20, "Cancel", {.isCancel = true},
     {{{E::Action, "itemCancel_Action"}}}},
    {"itemDeactivate", K::PushButton, kInventoryPanel, kInventoryPage, 496, 359, 85, 20, "Deactivate", {},
     {{{E::Action, "itemDeactivate_Action"}}}},
    {"GroupBox11", K::GroupBox, kInventoryPanel, kInventoryPage, 38, 415, 659, 197, "Inventory Items", {}, {}},
    {"inventoryListBox", K::Listbox, kInventoryPanel, kInventoryPage, 44, 438, 648, 150,
     "ItemID\tItem Name\tDescription\tUnit\tUnit Cost\tPrice\tIn Stock",
     {.columnWidths = "code,rest,rest,code,fit,fit,fit"},
     {{{E::Open, "inventoryListBox_Open"},
       {E::DoubleClick, "inventoryListBox_DoubleClick"},
       {E::CellBackgroundPaint, "inventoryListBox_CellBackgroundPaint"}}}},
    {"StaticText67", K::Label, kInventoryPanel, kInventoryPage, 250, 589, 234, 19, "Double Click an item to edit that item",
     {.textSize = 10, .textAlign = 1}, {}},
};

}  // namespace

// The span refers to a static array, so callers may keep it for the whole run of the program.
std::span<const platform::ControlRow> inventoryTabControls() { return kInventoryTabRows; }

}  // namespace catalog
