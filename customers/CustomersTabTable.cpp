/*
 * Supplies the fixed layout of one tab page as a static array of rows, which customersTabControls
 * hands out as a span. Each row carries a control's name, kind, parent panel, page, four numbers
 * for position and size, starting text, options and the events it answers. Handlers are given as
 * text names, so the compiler does not notice when a handler is renamed and its row is not. Row
 * order carries meaning of its own, so a row cannot be moved just to sit beside its label. Nothing
 * here creates a control or runs a handler.
 */
#include "CustomersTabTable.h"
#include "app/TabPanel.h"

namespace customers {
namespace {

using K = platform::ControlKind;
using E = platform::EventKind;

// Every row names this panel as its parent. The frames are rows like the others, not parents:
// customerListBox lies inside GroupBox5 by its numbers alone (top 495, within 475 to 612), so
// moving a frame means moving each row drawn in it as well.
constexpr const char* kPanel = app::kTabPanelName;
// Shared by every row too, so controls that take turns overlap on this one page: Save (482, 429)
// and Update (486, 430) cover nearly the same spot, and Update starts hidden and disabled so that
// one of the two shows at first. Showing both at once would stack them and leave two default
// buttons.
constexpr int kPage = app::CustomersPage;

// In the tab panel's keyboard order; the three frames only draw around the others.
const platform::ControlRow kCustomersTabRows[] = {
    {"txtInvoice", K::Label, kPanel, kPage, 47, 108, 55, 20, "1001", {.bold = true, .textAlign = 2}, {}},
    {"remainingBalance", K::Label, kPanel, kPage, 47, 559, 100, 20, "", {.bold = true, .textAlign = 2}, {}},
    {"GroupBox4", K::GroupBox, kPanel, kPage, 38, 60, 659, 403, "Add/Modify Customer Data", {}, {}},
    {"txtCustomerCompany", K::EditField, kPanel, kPage, 44, 111, 169, 22, "", {.limitText = 35}, {}},
    {"StaticText34", K::Label, kPanel, kPage, 44, 136, 100, 20, "Contact Name:", {}, {}},
    {"txtCustomerContact", K::EditField, kPanel, kPage, 44, 157, 169, 22, "", {}, {}},
    {"txtCustomerPhone", K::EditField, kPanel, kPage, 44, 203, 169, 22, "", {}, {}},
    {"StaticText36", K::Label, kPanel, kPage, 44, 227, 100, 20, "Fax Number:", {}, {}},
    {"txtCustomerFax", K::EditField, kPanel, kPage, 44, 248, 169, 22, "", {}, {}},
    {"StaticText37", K::Label, kPanel, kPage, 44, 273, 100, 20, "Email Address:", {}, {}},
    {"txtCustomerEmail", K::EditField, kPanel, kPage, 44, 294, 169, 22, "", {}, {}},
    {"txtCustomerTerms", K::EditField, kPanel, kPage, 44, 340, 167, 22, "", {}, {}},
    {"txtPrimaryTax", K::EditField, kPanel, kPage, 44, 386, 45, 22, "", {},
     {{{E::TextChange, "txtPrimaryTax_TextChange"}}}},
    {"txtSecondaryTax", K::EditField, kPanel, kPage, 153, 386, 45, 22, "", {.hidden = true, .disabled = true},
     {}},
    {"StaticText39", K::Label, kPanel, kPage, 238, 121, 100, 20, "Bill To Address:", {}, {}},
    {"StaticText40", K::Label, kPanel, kPage, 238, 207, 100, 20, "City:", {}, {}},
    {"txtCustomerBillLine1", K::EditField, kPanel, kPage, 238, 144, 163, 22, "", {}, {}},
    {"StaticText41", K::Label, kPanel, kPage, 238, 257, 100, 20, "State/Province:", {}, {}},
    {"txtCustomerBillLine2", K::EditField, kPanel, kPage, 238, 178, 163, 22, "", {}, {}},
    {"txtCustomerBillCity", K::EditField, kPanel, kPage, 238, 230, 75, 22, "", {}, {}},
    {"StaticText43", K::Label, kPanel, kPage, 526, 121, 100, 20, "Ship To Address:", {}, {}},
    {"txtCustomerBillState", K::EditField, kPanel, kPage, 238, 278, 75, 22, "", {}, {}},
    {"StaticText44", K::Label, kPanel, kPage, 526, 207, 100, 20, "City:", {}, {}},
    {"txtCustomerBillZip", K::EditField, kPanel, kPage, 238, 327, 75, 22, "", {}, {}},
    {"txtCustomerBillCountry", K::EditField, kPanel, kPage, 238, 376, 75, 22, "", {}, {}},
    {"StaticText45", K::Label, kPanel, kPage, 526, 257, 100, 20, "State/Province:", {}, {}},
    {"PushButton1", K::PushButton, kPanel, kPage, 421, 145, 85, 20, "Copy >>>", {.bold = true},
     {{{E::Action, "PushButton1_Action"}}}},
    {"txtCustomerShipLine1", K::EditField, kPanel, kPage, 526, 144, 163, 22, "", {}, {}},
    {"txtCustomerShipLine2", K::EditField, kPanel, kPage, 526, 177, 163, 22, "", {}, {}},
    {"txtCustomerShipCity", K::EditField, kPanel, kPage, 526, 228, 75, 22, "", {}, {}},
    {"PushButton3", K::PushButton, kPanel, kPage, 604, 430, 83, 20, "Cancel", {.isCancel = true},
     {{{E::Action, "PushButton3_Action"}}}},
    {"txtCustomerShipState", K::EditField, kPanel, kPage, 526, 278, 75, 22, "", {}, {}},
    {"txtCustomerShipZip", K::EditField, kPanel, kPage, 526, 327, 75, 22, "", {}, {}},
    {"txtCustomerShipCountry", K::EditField, kPanel, kPage, 526, 376, 75, 22, "", {}, {}},
    {"StaticText46", K::Label, kPanel, kPage, 238, 306, 100, 20, "Zip/Postal Code:", {}, {}},
    {"StaticText47", K::Label, kPanel, kPage, 526, 306, 100, 20, "Zip/Postal Code:", {}, {}},
    {"GroupBox6", K::GroupBox, kPanel, kPage, 225, 90, 467, 324, "Billing/Shipping Addresses", {}, {}},
    {"StaticText14", K::Label, kPanel, kPage, 44, 319, 100, 20, "Terms:", {}, {}},
    {"StaticText49", K::Label, kPanel, kPage, 44, 365, 75, 20, "Primary Tax:", {}, {}},
    {"StaticText50", K::Label, kPanel, kPage, 153, 365, 66, 20, "Secondary:", {.hidden = true, .disabled = true},
     {}},
    {"PushButton7", K::PushButton, kPanel, kPage, 360, 429, 82, 21, "Notes", {.hidden = true, .disabled = true},
     {}},
    {"StaticText33", K::Label, kPanel, kPage, 44, 90, 100, 20, "Company Name:", {}, {}},
    {"StaticText35", K::Label, kPanel, kPage, 44, 182, 100, 20, "Phone:", {}, {}},
    {"customerEdit", K::PushButton, kPanel, kPage, 486, 430, 83, 20, "Update",
     {.hidden = true, .disabled = true, .isDefault = true}, {{{E::Action, "customerEdit_Action"}}}},
    {"txtCustomeriD", K::Label, kPanel, kPage, 44, 79, 56, 11, "", {.hidden = true}, {}},
    {"GroupBox5", K::GroupBox, kPanel, kPage, 38, 475, 659, 137, "Edit Existing Customers", {}, {}},
    {"customerListBox", K::Listbox, kPanel, kPage, 44, 495, 645, 93, "Customer #\tCompany Name\tCity\tState\tPhone",
     {.columnWidths = "0%,40%,30%,10%,20%"},
     {{{E::DoubleClick, "customerListBox_DoubleClick"},
       {E::CellBackgroundPaint, "customerListBox_CellBackgroundPaint"}}}},
    {"StaticText48", K::Label, kPanel, kPage, 281, 583, 201, 20, "(Double-click a customer entry to edit...)",
     {.textSize = 10, .textAlign = 1}, {}},
    {"StaticText96", K::Label, kPanel, kPage, 238, 355, 100, 20, "Country:", {}, {}},
    {"StaticText97", K::Label, kPanel, kPage, 526, 355, 100, 20, "Country:", {}, {}},
    {"StaticText101", K::Label, kPanel, kPage, 55, 411, 134, 40,
     "Please use a decimal point. For example, 6% would be 0.06", {.textSize = 10, .multiline = true}, {}},
    {"customerSave", K::PushButton, kPanel, kPage, 482, 429, 83, 22, "Save", {.isDefault = true},
     {{{E::Action, "customerSave_Action"}}}},
    {"PushButton2", K::PushButton, kPanel, kPage, 238, 429, 82, 21, "AB Import", {},
     {{{E::Action, "PushButton2_Action"}}}},
};

}  // namespace

// The span only refers to the array, which has static storage, so nothing is copied, the caller
// frees nothing and the rows stay valid until the program ends. In customerListBox the five
// tab-separated headings pair with the five widths, 0 + 40 + 30 + 10 + 20 = 100 percent, and the
// 0% leaves the Customer # column no room while its place in the row remains; a new column needs
// an entry in both texts.
std::span<const platform::ControlRow> customersTabControls() { return kCustomersTabRows; }

}  // namespace customers
