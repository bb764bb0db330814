/*
 * Lays out the payments window as constant data: one row per control, with its kind, parent,
 * position, size, text, starting options and the handlers its events call by name. The rows
 * describe the state before a payment type is chosen, so the check and card fields start hidden.
 * "Apply Payment" and "Save Changes" share one spot at the bottom left, the second hidden and
 * disabled, so showing one calls for hiding the other. Handler names are plain strings, so the
 * compiler won't notice when a method is renamed and its row is not. The list's first column has a
 * width of 0%, which keeps the payment ID in the row but out of sight.
 */
#include "PaymentsWindowTable.h"

namespace payments {
namespace {

using K = platform::ControlKind;
using E = platform::EventKind;

// Serves both as the group box's own name and as the parent in its children's rows, so the two
// can't drift apart. The children's positions count from the window's corner, not the frame's:
// txtCard ends at 222 + 22 = 244, past the frame's height of 192 but above its bottom edge at 72 +
// 192 = 264. Moving the frame therefore means changing their rows too.
constexpr const char* kFrame = "GroupBox1";
// Shared by the three captions below the list and the amounts under them, whose right edges match
// to within a pixel: 19 + 95 = 114 for both invoice amount labels.
constexpr int kRight = 2;

// In keyboard order; the frame's children follow it.
const platform::ControlRow kPaymentsWindowRows[] = {
    {"StaticText1", K::Label, nullptr, -1, 20, 14, 100, 20, "Invoice:", {}, {}},
    {"txtInvoiceNumber", K::Label, nullptr, -1, 20, 40, 100, 20, "", {}, {}},
    {"txtLineID", K::Label, nullptr, -1, 144, 14, 100, 20, "", {.hidden = true}, {}},
    {"StaticText3", K::Label, nullptr, -1, 289, 14, 80, 20, "Date:", {}, {}},
    {"txtDate", K::EditField, nullptr, -1, 289, 40, 80, 22, "", {}, {{{E::Open, "txtDate_Open"}}}},
    {kFrame, K::GroupBox, nullptr, -1, 14, 72, 354, 192, "Payment Info", {}, {}},
    {"stPayment", K::Label, kFrame, -1, 190, 102, 103, 20, "Payment Amount:", {}, {}},
    {"txtAmount", K::EditField, kFrame, -1, 190, 122, 162, 22, "", {}, {{{E::TextChange, "txtAmount_TextChange"}}}},
    {"cashButton", K::RadioButton, kFrame, -1, 30, 102, 80, 20, "Cash", {}, {{{E::Action, "cashButton_Action"}}}},
    {"checkButton", K::RadioButton, kFrame, -1, 30, 152, 80, 20, "Check", {}, {{{E::Action, "checkButton_Action"}}}},
    {"creditButton", K::RadioButton, kFrame, -1, 30, 202, 59, 20, "Credit", {},
     {{{E::Action, "creditButton_Action"}}}},
    {"stCheck", K::Label, kFrame, -1, 190, 152, 103, 20, "Check Number:", {.hidden = true}, {}},
    {"txtCheck", K::EditField, kFrame, -1, 190, 172, 162, 22, "", {.hidden = true},
     {{{E::TextChange, "txtCheck_TextChange"}}}},
    {"stCard", K::Label, kFrame, -1, 190, 202, 87, 20, "Card Number:", {.hidden = true}, {}},
    {"txtCard", K::EditField, kFrame, -1, 190, 222, 115, 22, "", {.hidden = true},
     {{{E::TextChange, "txtCard_TextChange"}}}},
    {"stExp", K::Label, kFrame, -1, 316, 202, 36, 20, "Exp", {.hidden = true}, {}},
    {"txtExp", K::EditField, kFrame, -1, 313, 222, 39, 22, "", {.hidden = true}, {}},
    {"paymentList", K::Listbox, nullptr, -1, 19, 276, 349, 100, "Payment ID\tDate\tType\tAmount",
     {.columnWidths = "0%,25%,25%,50%"},
     {{{E::Open, "paymentList_Open"}, {E::DoubleClick, "paymentList_DoubleClick"}}}},
    {"StaticText4", K::Label, nullptr, -1, 19, 388, 95, 20, "Invoice Amount:", {.textAlign = kRight}, {}},
    {"txtInvoiceAmount", K::Label, nullptr, -1, 19, 414, 95, 20, "", {.textAlign = kRight}, {}},
    {"StaticText6", K::Label, nullptr, -1, 144, 388, 86, 20, "Payment Total:", {.textAlign = kRight}, {}},
    {"txtPaymentTotal", K::Label, nullptr, -1, 144, 414, 86, 20, "", {.textAlign = kRight}, {}},
    {"StaticText5", K::Label, nullptr, -1, 282, 388, 86, 20, "Remaining Bal:", {.textAlign = kRight}, {}},
    {"txtRemaining", K::Label, nullptr, -1, 283, 414, 86, 20, "", {.textAlign = kRight}, {}},
    {"applyPayment", K::PushButton, nullptr, -1, 19, 460, 109, 20, "Apply Payment", {.isDefault = true},
     {{{E::Action, "applyPayment_Action"}}}},
    {"saveChanges", K::PushButton, nullptr, -1, 20, 460, 107, 20, "Save Changes", {.hidden = true, .disabled = true},
     {{{E::Action, "saveChanges_Action"}}}},
    {"PushButton1", K::PushButton, nullptr, -1, 158, 460, 109, 20, "Delete Payment", {},
     {{{E::Action, "PushButton1_Action"}}}},
    {"PushButton2", K::PushButton, nullptr, -1, 300, 460, 69, 20, "Close", {}, {{{E::Action, "PushButton2_Action"}}}},
};

}  // namespace

// The span owns nothing, but the array lasts as long as the program, so a caller may keep it. Its
// length comes from the array, so a new row needs no count changed.
std::span<const platform::ControlRow> paymentsWindowControls() { return kPaymentsWindowRows; }

}  // namespace payments
