/*
 * Describes the import window's controls as a constant table, from which the window is built. Each
 * row gives a control's name, kind, enclosing group, place, text, options and events. The control
 * names are the keys customerImport uses to find its lists and note, and the event names must
 * match the ones its constructor registers.
 */
#include "CustomerImportTable.h"

namespace customers {
namespace {

using K = platform::ControlKind;
using E = platform::EventKind;

// Both lists carry ten cells a row; only the first four are shown.
constexpr const char* kHeadings = "Company Name\tContact Name\tPhone\tEmail";
// The four shown columns add up to 100%; the six at 0% keep their cells in the row without showing
// them.
constexpr const char* kWidths = "36.9%,20.5%,19.2%,23.4%,0%,0%,0%,0%,0%,0%";

// Places are window coordinates even inside a group: abListBox at 32, 45 lies within GroupBox1 at
// 20, 14. The note runs from 20 to 375, short of the button at 390.
const platform::ControlRow kCustomerImportRows[] = {
    {"GroupBox1", K::GroupBox, nullptr, -1, 20, 14, 655, 237, "Address Book Entries", {}, {}},
    {"abListBox", K::Listbox, "GroupBox1", -1, 32, 45, 630, 185, kHeadings, {.columnWidths = kWidths},
     {{{E::DoubleClick, "abListBox_DoubleClick"}, {E::CellBackgroundPaint, "abListBox_CellBackgroundPaint"}}}},
    {"StaticText1", K::Label, "GroupBox1", -1, 101, 231, 492, 20,
     "(Double-click a customer entry to add it to the import list. Bold entries have already been imported.)",
     {.textSize = 10, .textAlign = 1}, {}},
    {"GroupBox2", K::GroupBox, nullptr, -1, 20, 263, 655, 237, "Cobaltquill Entries", {}, {}},
    {"cqListBox", K::Listbox, "GroupBox2", -1, 32, 294, 630, 185, kHeadings, {.columnWidths = kWidths},
     {{{E::DoubleClick, "cqListBox_DoubleClick"}, {E::CellBackgroundPaint, "cqListBox_CellBackgroundPaint"}}}},
    {"StaticText2", K::Label, "GroupBox2", -1, 183, 480, 328, 20,
     "(Double-click a customer entry to remove it from the import list...)", {.textSize = 10, .textAlign = 1}, {}},
    // Names the address-book files left out and why; empty when none were.
    {"skippedNote", K::Label, nullptr, -1, 20, 502, 355, 48, "", {.textSize = 10, .multiline = true}, {}},
    {"PushButton1", K::PushButton, nullptr, -1, 542, 510, 133, 20, "Cancel Import", {.isCancel = true},
     {{{E::Action, "PushButton1_Action"}}}},
    {"PushButton2", K::PushButton, nullptr, -1, 390, 510, 133, 20, "Complete Import", {},
     {{{E::Action, "PushButton2_Action"}}}},
};

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const platform::ControlRow> customerImportControls() { return kCustomerImportRows; }

}  // namespace customers
