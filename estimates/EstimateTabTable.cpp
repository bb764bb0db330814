/*
 * Lays out the Estimate tab as a constant table and hands it out as a read-only view; no control
 * is created here. A row ties a control's name and kind to its place, text, options and the
 * handler names of its events. Those names are the link to the rest: the tab's code and the
 * estimate's document description look controls up by them, and the tab registers its handlers
 * under the same event texts. A misspelled name still compiles, so a change has to be made on both
 * sides. Moving a row changes the keyboard order.
 */
#include "EstimateTabTable.h"
#include "app/TabPanel.h"

namespace estimates {
namespace {

using K = platform::ControlKind;
using E = platform::EventKind;

// Every row names this panel as its parent. The tab selects its page through the same constant
// when it has to come to the front, so the two cannot drift apart.
constexpr const char* kPanel = app::kTabPanelName;
// The four numbers after the page are left, top, width and height. "Add Item" starts at 572 and is
// 115 wide, so it ends at 687, where the list also ends (48 + 639); the frame reaches 697 (38 +
// 659). The two save buttons lie on almost the same spot: "Save Changes" starts hidden and
// disabled, which leaves "Save Estimate" in view at first.
constexpr int kPage = app::EstimatePage;

// In the tab panel's keyboard order; the frame "Estimate Data" only draws around the others.
const platform::ControlRow kRows[] = {
    {"StaticText2", K::Label, kPanel, kPage, 47, 145, 46, 20, "Bill To:", {}, {}},
    {"StaticText16", K::Label, kPanel, kPage, 47, 200, 110, 20, "Item/Service Code:", {}, {}},
    {"estCode", K::EditField, kPanel, kPage, 47, 221, 110, 22, "", {}, {}},
    {"StaticText17", K::Label, kPanel, kPage, 47, 250, 74, 20, "Description:", {}, {}},
    {"estDescription", K::EditField, kPanel, kPage, 47, 271, 291, 22, "", {.limitText = 41}, {}},
    {"GroupBox2", K::GroupBox, kPanel, kPage, 38, 60, 659, 552, "Estimate Data", {}, {}},
    {"estPrice", K::EditField, kPanel, kPage, 351, 271, 69, 22, "", {},
     {{{E::TextChange, "estPrice_TextChange"}}}},
    {"estQuantity", K::EditField, kPanel, kPage, 432, 271, 58, 22, "", {},
     {{{E::TextChange, "estQuantity_TextChange"}}}},
    {"estDiscount", K::EditField, kPanel, kPage, 502, 271, 58, 22, "", {},
     {{{E::TextChange, "estDiscount_TextChange"}}}},
    {"estComments", K::EditField, kPanel, kPage, 47, 320, 513, 22, "", {}, {}},
    {"estCustomerID", K::PopupMenu, kPanel, kPage, 204, 163, 50, 20, "", {.hidden = true}, {}},
    {"StaticText20", K::Label, kPanel, kPage, 48, 299, 147, 22, "Comments On This Item:", {}, {}},
    {"estStatus", K::PopupMenu, kPanel, kPage, 599, 108, 80, 20, "Open\rInvoiced\rVoid", {},
     {{{E::Change, "estStatus_Change"}}}},
    {"StaticText23", K::Label, kPanel, kPage, 599, 90, 95, 20, "Estimate Status:", {}, {}},
    {"StaticText24", K::Label, kPanel, kPage, 327, 90, 85, 20, "Estimate Date:", {}, {}},
    {"estDate", K::EditField, kPanel, kPage, 327, 107, 80, 22, "", {}, {{{E::Open, "estDate_Open"}}}},
    {"estimateAddItem", K::PushButton, kPanel, kPage, 572, 221, 115, 21, "Add Item", {.isDefault = true},
     {{{E::Action, "estimateAddItem_Action"}}}},
    {"estimateEditItem", K::PushButton, kPanel, kPage, 572, 254, 115, 20, "Edit Item", {.disabled = true},
     {{{E::Action, "estimateEditItem_Action"}}}},
    {"StaticText26", K::Label, kPanel, kPage, 48, 90, 71, 20, "Estimate #:", {.bold = true}, {}},
    {"estimateNavigate", K::LittleArrows, kPanel, kPage, 126, 109, 13, 23, "", {},
     {{{E::Up, "estimateNavigate_Up"}, {E::Down, "estimateNavigate_Down"}}}},
    {"StaticText27", K::Label, kPanel, kPage, 504, 548, 60, 20, "Sub Total:", {}, {}},
    {"StaticText28", K::Label, kPanel, kPage, 504, 568, 60, 20, "Tax:", {}, {}},
    {"StaticText29", K::Label, kPanel, kPage, 504, 588, 60, 20, "Total:", {.bold = true}, {}},
    {"PushButton16", K::PushButton, kPanel, kPage, 150, 538, 75, 20, "Print", {},
     {{{E::Action, "PushButton16_Action"}}}},
    {"estSubTotal", K::Label, kPanel, kPage, 604, 548, 65, 20, "", {.textAlign = 2}, {}},
    {"estTotal", K::Label, kPanel, kPage, 604, 588, 65, 20, "", {.bold = true, .textAlign = 2}, {}},
    {"estTaxAmount", K::Label, kPanel, kPage, 604, 568, 65, 20, "", {.textAlign = 2}, {}},
    {"estEstimateNumber", K::Label, kPanel, kPage, 47, 111, 66, 20, "", {.textAlign = 2}, {}},
    {"convertEstimateToInvoiceButton", K::PushButton, kPanel, kPage, 48, 576, 75, 20, "Invoice", {},
     {{{E::Action, "convertEstimateToInvoiceButton_Action"}}}},
    {"estimateItem", K::CheckBox, kPanel, kPage, 176, 200, 80, 20, "Item", {},
     {{{E::Action, "estimateItem_Action"}}}},
    {"estimateService", K::CheckBox, kPanel, kPage, 176, 225, 80, 20, "Service", {},
     {{{E::Action, "estimateService_Action"}}}},
    {"estimateList", K::Listbox, kPanel, kPage, 48, 358, 639, 168,
     "lineID\tItem Code\tService Code\tDescription\tPrice\tQuantity\tTax\tAmount\t"
     "New Item\tTax Rate\tComments\tDiscount",
     {.columnWidths = "0%,code,code,rest,fit,fit,fit,fit,0%,0%,0%,0%"},
     {{{E::Open, "estimateList_Open"},
       {E::DoubleClick, "estimateList_DoubleClick"},
       {E::CellBackgroundPaint, "estimateList_CellBackgroundPaint"}}}},
    {"PushButton29", K::PushButton, kPanel, kPage, 48, 538, 75, 20, "New", {.bold = true},
     {{{E::Action, "PushButton29_Action"}}}},
    {"estLineID", K::Label, kPanel, kPage, 430, 107, 50, 20, "", {.hidden = true}, {}},
    {"estimateSaveChanges", K::PushButton, kPanel, kPage, 573, 286, 113, 20, "Save Changes",
     {.hidden = true, .disabled = true}, {{{E::Action, "estimateSaveChanges_Action"}}}},
    {"estimateSave", K::PushButton, kPanel, kPage, 572, 286, 115, 20, "Save Estimate", {},
     {{{E::Action, "estimateSave_Action"}}}},
    {"StaticText18", K::Label, kPanel, kPage, 351, 250, 57, 20, "Price Per:", {}, {}},
    {"StaticText19", K::Label, kPanel, kPage, 432, 250, 58, 20, "Quantity:", {}, {}},
    {"StaticText22", K::Label, kPanel, kPage, 351, 200, 40, 20, "Terms:", {}, {}},
    {"estTerms", K::EditField, kPanel, kPage, 351, 221, 139, 22, "", {}, {}},
    {"estTaxRate", K::EditField, kPanel, kPage, 502, 221, 58, 22, "", {},
     {{{E::TextChange, "estTaxRate_TextChange"}}}},
    {"StaticText115", K::Label, kPanel, kPage, 502, 200, 30, 20, "Tax:", {}, {}},
    {"StaticText116", K::Label, kPanel, kPage, 502, 250, 58, 20, "Discount:", {}, {}},
    {"StaticText25", K::Label, kPanel, kPage, 504, 528, 60, 20, "Discount:", {}, {}},
    {"estDiscountAmount", K::Label, kPanel, kPage, 604, 528, 65, 20, "", {.textAlign = 2}, {}},
    {"StaticText118", K::Label, kPanel, kPage, 278, 528, 179, 20, "(Double-click an item to edit...)",
     {.textSize = 10, .textAlign = 1}, {}},
    {"estCustomer", K::PopupMenu, kPanel, kPage, 47, 163, 145, 19, "Select Customer...", {},
     {{{E::Change, "estCustomer_Change"}}}},
    {"estimateDeleteEntry", K::PushButton, kPanel, kPage, 572, 318, 115, 20, "Delete Entry", {},
     {{{E::Action, "estimateDeleteEntry_Action"}}}},
};

}  // namespace

// The span refers to the table without copying it, which holds because the table lives as long as
// the program; its length comes from the array, so an added row is counted by itself. The list's
// headings, split by tabs, and its width entries both number twelve and must stay in step with the
// column positions in kEstimateDocument. The columns of width 0%, such as lineID and Discount,
// keep their place in that numbering though they take no room. The first status, "Open", is
// compared as exact text by the tab.
std::span<const platform::ControlRow> estimateTabControls() { return kRows; }

}  // namespace estimates
