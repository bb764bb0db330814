/*
 * Holds the layout of the Invoice page as one constant table, in which each row gives a control's
 * name, kind, parent, place, size, text, options and events, and hands it out as a span. The event
 * names lead to the handlers that InvoiceTab's constructor registers under the same text, and the
 * control names are those that kInvoiceDocument and the enabling tables use. A name changed here
 * therefore has to change there too, as the compiler does not compare them. The order of the rows
 * matters as well, since it is the keyboard order.
 */
#include "InvoiceTabTable.h"
#include "app/TabPanel.h"

namespace invoices {
namespace {

using K = platform::ControlKind;
using E = platform::EventKind;

// Serves both as the frame's own name and as the parent named by the rows after it, so the two
// cannot drift apart. Only the frame is attached to the tab panel; the other controls belong to
// the Invoice page through it, so moving the page means changing one row.
constexpr const char* kFrame = "GroupBox1";
// Positions of the children are not counted from the frame's corner but from the same origin as
// the frame's own. For example, invoiceDeleteEntry ends at 572 + 115 = 687, inside the frame's
// right edge at 38 + 659 = 697. A frame that is moved in the table therefore needs its children's
// numbers moved as well.
constexpr int kIn = -1;  // children of the frame carry no page of their own

// The frame first, then its children in keyboard order.
const platform::ControlRow kInvoiceTabRows[] = {
    {kFrame, K::GroupBox, app::kTabPanelName, app::InvoicePage, 38, 60, 659, 552, "Invoice Data", {}, {}},

    {"customer", K::PopupMenu, kFrame, kIn, 47, 163, 145, 19, "Select Customer...", {},
     {{{E::Change, "customer_Change"}}}},
    {"StaticText3", K::Label, kFrame, kIn, 47, 200, 110, 20, "Item/Service Code:", {}, {}},
    {"txtCode", K::EditField, kFrame, kIn, 47, 221, 110, 22, "", {}, {}},
    {"StaticText4", K::Label, kFrame, kIn, 47, 250, 74, 20, "Description:", {}, {}},
    {"txtPO", K::EditField, kFrame, kIn, 290, 221, 76, 22, "", {}, {{{E::TextChange, "txtPO_TextChange"}}}},
    {"StaticText5", K::Label, kFrame, kIn, 351, 250, 57, 20, "Price Per:", {}, {}},
    {"StaticText6", K::Label, kFrame, kIn, 432, 250, 58, 20, "Quantity:", {}, {}},
    {"txtDescription", K::EditField, kFrame, kIn, 47, 271, 291, 22, "", {.limitText = 41}, {}},
    {"txtPrice", K::EditField, kFrame, kIn, 351, 271, 69, 22, "", {},
     {{{E::TextChange, "txtPrice_TextChange"}}}},
    {"txtQuantity", K::EditField, kFrame, kIn, 432, 271, 58, 22, "", {},
     {{{E::TextChange, "txtQuantity_TextChange"}}}},
    {"txtDiscount", K::EditField, kFrame, kIn, 502, 271, 58, 22, "", {},
     {{{E::TextChange, "txtDiscount_TextChange"}}}},
    {"txtComments", K::EditField, kFrame, kIn, 47, 320, 513, 22, "", {}, {}},
    {"customerID", K::PopupMenu, kFrame, kIn, 204, 163, 62, 19, "", {.hidden = true}, {}},
    {"StaticText1", K::Label, kFrame, kIn, 48, 299, 147, 22, "Comments On This Item:", {}, {}},
    {"StaticText38", K::Label, kFrame, kIn, 290, 200, 30, 20, "PO #:", {}, {}},
    {"StaticText42", K::Label, kFrame, kIn, 378, 200, 40, 20, "Terms:", {}, {}},
    {"txtTerms", K::EditField, kFrame, kIn, 378, 221, 112, 22, "", {}, {}},
    {"popStatus", K::PopupMenu, kFrame, kIn, 599, 108, 80, 20, "Open\rPaid\rVoid", {},
     {{{E::Change, "popStatus_Change"}}}},
    {"StaticText9", K::Label, kFrame, kIn, 599, 90, 88, 20, "Invoice Status:", {}, {}},
    {"StaticText13", K::Label, kFrame, kIn, 327, 90, 80, 20, "Invoice Date:", {}, {}},
    {"txtDate", K::EditField, kFrame, kIn, 327, 107, 80, 22, "", {}, {{{E::Open, "txtDate_Open"}}}},
    {"invoiceAddItem", K::PushButton, kFrame, kIn, 572, 221, 115, 21, "Add Item", {.isDefault = true},
     {{{E::Action, "invoiceAddItem_Action"}}}},
    {"invoiceEditItem", K::PushButton, kFrame, kIn, 572, 254, 115, 20, "Edit Item", {.disabled = true},
     {{{E::Action, "invoiceEditItem_Action"}}}},
    {"StaticText8", K::Label, kFrame, kIn, 48, 90, 60, 20, "Invoice #:", {.bold = true}, {}},
    {"invoiceNavigate", K::LittleArrows, kFrame, kIn, 115, 110, 13, 23, "", {},
     {{{E::Up, "invoiceNavigate_Up"}, {E::Down, "invoiceNavigate_Down"}}}},
    {"StaticText10", K::Label, kFrame, kIn, 504, 548, 60, 20, "Sub Total:", {}, {}},
    {"StaticText11", K::Label, kFrame, kIn, 504, 568, 60, 20, "Tax:", {}, {}},
    {"StaticText12", K::Label, kFrame, kIn, 504, 588, 60, 20, "Total:", {.bold = true}, {}},
    {"PushButton9", K::PushButton, kFrame, kIn, 150, 538, 75, 20, "Print", {},
     {{{E::Action, "PushButton9_Action"}}}},
    {"paymentButton", K::PushButton, kFrame, kIn, 48, 576, 75, 20, "Payment", {},
     {{{E::Action, "paymentButton_Action"}}}},
    {"txtSubTotal", K::Label, kFrame, kIn, 604, 548, 65, 20, "", {.textAlign = 2}, {}},
    {"txtTotal", K::Label, kFrame, kIn, 604, 588, 65, 20, "", {.bold = true, .textAlign = 2}, {}},
    {"txtTaxAmount", K::Label, kFrame, kIn, 604, 568, 65, 20, "", {.textAlign = 2}, {}},
    {"txtInvoiceNumber", K::Label, kFrame, kIn, 47, 111, 55, 20, "", {.textAlign = 2}, {}},
    {"invoiceService", K::CheckBox, kFrame, kIn, 176, 225, 80, 20, "Service", {},
     {{{E::Action, "invoiceService_Action"}}}},
    {"invoiceItem", K::CheckBox, kFrame, kIn, 176, 200, 80, 20, "Item", {},
     {{{E::Action, "invoiceItem_Action"}}}},
    {"txtLineID", K::Label, kFrame, kIn, 176, 247, 50, 20, "", {.hidden = true}, {}},
    {"txtFromEstimate", K::Label, kFrame, kIn, 450, 90, 100, 20, "", {.hidden = true}, {}},
    {"invoiceList", K::Listbox, kFrame, kIn, 48, 358, 639, 168,
     "lineID\tItem Code\tService Code\tDescription\tPrice\tQuantity\tTax\tAmount\t"
     "New Item\tTT ProjectID\tTotalSeconds\tTax Rate\tComments\tDiscount",
     {.columnWidths = "0%,code,code,rest,fit,fit,fit,fit,0%,0%,0%,0%,0%,0%"},
     {{{E::Open, "invoiceList_Open"},
       {E::DoubleClick, "invoiceList_DoubleClick"},
       {E::CellBackgroundPaint, "invoiceList_CellBackgroundPaint"}}}},
    {"PushButton8", K::PushButton, kFrame, kIn, 48, 538, 75, 20, "New", {.bold = true},
     {{{E::Action, "PushButton8_Action"}}}},
    {"invoiceSaveChanges", K::PushButton, kFrame, kIn, 573, 286, 113, 20, "Save Changes",
     {.hidden = true, .disabled = true}, {{{E::Action, "invoiceSaveChanges_Action"}}}},
    {"StaticText102", K::Label, kFrame, kIn, 47, 145, 46, 20, "Bill To:", {.bold = true}, {}},
    {"txtTaxRate", K::EditField, kFrame, kIn, 502, 221, 58, 22, "", {},
     {{{E::TextChange, "txtTaxRate_TextChange"}}}},
    {"StaticText114", K::Label, kFrame, kIn, 502, 200, 30, 20, "Tax:", {}, {}},
    {"invoiceSave", K::PushButton, kFrame, kIn, 572, 286, 115, 20, "Save Invoice", {},
     {{{E::Action, "invoiceSave_Action"}}}},
    {"txtFromProject", K::Label, kFrame, kIn, 450, 122, 100, 20, "", {.hidden = true}, {}},
    {"txtTotalSeconds", K::Label, kFrame, kIn, 450, 158, 100, 20, "", {.hidden = true}, {}},
    {"StaticText113", K::Label, kFrame, kIn, 502, 250, 58, 20, "Discount:", {}, {}},
    {"StaticText15", K::Label, kFrame, kIn, 504, 528, 60, 20, "Discount:", {}, {}},
    {"txtDiscountAmount", K::Label, kFrame, kIn, 604, 528, 65, 20, "", {.textAlign = 2}, {}},
    {"StaticText117", K::Label, kFrame, kIn, 278, 528, 179, 20, "(Double-click an item to edit...)",
     {.textSize = 10, .textAlign = 1}, {}},
    {"invoiceDeleteEntry", K::PushButton, kFrame, kIn, 572, 318, 115, 20, "Delete Entry", {},
     {{{E::Action, "invoiceDeleteEntry_Action"}}}},
};

}  // namespace

std::span<const platform::ControlRow> invoiceTabControls() { return kInvoiceTabRows; }

}  // namespace invoices
