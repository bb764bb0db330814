/*
 * Describes the Reports page as constant rows: three group boxes, each followed by the launch
 * buttons drawn inside it. The rows hold only layout, captions and handler names, and what a click
 * does is registered separately in ReportsTab under the same names. A handler name changed here
 * has to be changed there too.
 */
#include "ReportsTabTable.h"
#include "app/TabPanel.h"

namespace mainwindow {
namespace {

using K = platform::ControlKind;
using E = platform::EventKind;
using platform::ControlProps;

constexpr const char* kPanel = app::kTabPanelName;
// Frames and buttons alike name the tab panel as parent and carry this page number, so a group box
// here is a border around its buttons and not their owner.
constexpr int kPage = app::ReportsPage;

// Every launch button shows the report picture with its caption below it, in small type.
constexpr ControlProps kReportButton{.textSize = 10, .icon = "reporticon", .captionPlacement = 4};

// The rows are not in left-to-right order: Sales Tax comes second but stands rightmost, at 591.
// Buttons are 82 wide and start 105 or 106 apart, so the last one ends at 591 + 82 = 673, inside
// the frame's right edge at 38 + 659 = 697.
const platform::ControlRow kRows[] = {
    {"GroupBox22", K::GroupBox, kPanel, kPage, 38, 60, 659, 154, "Estimate and Invoice Reports", {}, {}},
    {"BevelButton22", K::BevelButton, kPanel, kPage, 63, 93, 82, 105, "Estimate List", kReportButton,
     {{{E::Action, "BevelButton22_Action"}}}},
    {"BevelButton23", K::BevelButton, kPanel, kPage, 591, 93, 82, 105, "Sales Tax", kReportButton,
     {{{E::Action, "BevelButton23_Action"}}}},
    {"BevelButton25", K::BevelButton, kPanel, kPage, 485, 93, 82, 105, "Paid Invoices", kReportButton,
     {{{E::Action, "BevelButton25_Action"}}}},
    {"BevelButton26", K::BevelButton, kPanel, kPage, 379, 93, 82, 105, "Open Invoices", kReportButton,
     {{{E::Action, "BevelButton26_Action"}}}},
    {"BevelButton27", K::BevelButton, kPanel, kPage, 274, 93, 82, 105, "Register", kReportButton,
     {{{E::Action, "BevelButton27_Action"}}}},
    {"BevelButton28", K::BevelButton, kPanel, kPage, 168, 93, 82, 105, "Invoiced Estimates", kReportButton,
     {{{E::Action, "BevelButton28_Action"}}}},

    {"GroupBox23", K::GroupBox, kPanel, kPage, 38, 256, 659, 154, "Inventory Reports", {}, {}},
    {"BevelButton1", K::BevelButton, kPanel, kPage, 63, 290, 82, 105, "In Stock", kReportButton,
     {{{E::Action, "BevelButton1_Action"}}}},
    {"BevelButton29", K::BevelButton, kPanel, kPage, 168, 290, 82, 105, "Inventory Movement", kReportButton,
     {{{E::Action, "BevelButton29_Action"}}}},

    {"GroupBox24", K::GroupBox, kPanel, kPage, 38, 452, 659, 154, "Customer Reports", {}, {}},
    {"BevelButton30", K::BevelButton, kPanel, kPage, 63, 485, 82, 105, "Customer List", kReportButton,
     {{{E::Action, "BevelButton30_Action"}}}},
    {"BevelButton31", K::BevelButton, kPanel, kPage, 168, 485, 82, 105, "By Location", kReportButton,
     {{{E::Action, "BevelButton31_Action"}}}},
    {"BevelButton32", K::BevelButton, kPanel, kPage, 274, 485, 82, 105, "Statement", kReportButton,
     {{{E::Action, "BevelButton32_Action"}}}},
};

}  // namespace

// The span points into a constant array with static storage, so it stays valid for callers to
// keep.
std::span<const platform::ControlRow> reportsTabControls() { return kRows; }

}  // namespace mainwindow
