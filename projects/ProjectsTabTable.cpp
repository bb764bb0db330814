/*
 * Describes the page as one constant table, a row per control with its name, kind, parent, page,
 * position, size, text, options and events. The names tie it to ProjectsTab, which finds controls
 * by them and registers its handlers under the event strings given here, so a rename has to be
 * made on both sides. Some hidden controls carry data: projectCustomerID holds the customer
 * numbers beside the visible names, and ttJobID the number of the job that Stop will end.
 */
#include "ProjectsTabTable.h"
#include "app/TabPanel.h"

namespace projects {
namespace {

using K = platform::ControlKind;
using E = platform::EventKind;

// Parent of the controls that sit directly on the page. Those rows also give kPage, since the
// panel's name alone does not say which page they belong to.
constexpr const char* kPanel = app::kTabPanelName;
constexpr int kPage = app::ProjectsPage;
// Serves both as the frame's own name and as the parent named by the project list and its hint, so
// the three stay tied together. The other frame, GroupBox16, is not a parent: the editor controls
// drawn inside it belong to the panel.
constexpr const char* kProjectsFrame = "GroupBox3";
// Only the page is left to the frame, not the position. The list at 54, 137 lies in a frame at 38,
// 107 that is 171 high; counted from the frame's corner, its lower edge at 137 + 125 = 262 would
// fall outside. Moving the frame therefore means changing its children's numbers too.
constexpr int kIn = -1;  // children of a frame carry no page of their own

// In the tab panel's keyboard order, the project list right after its frame. Every editor
// control starts disabled until a project is started or loaded.
const platform::ControlRow kProjectsTabRows[] = {
    {kProjectsFrame, K::GroupBox, kPanel, kPage, 38, 107, 659, 171, "Time Tracking Projects", {}, {}},
    {"projectList", K::Listbox, kProjectsFrame, kIn, 54, 137, 625, 125,
     "Project ID\tClient\tStatus\tStarting Date", {.columnWidths = "15%,49%,20%,16%"},
     {{{E::DoubleClick, "projectList_DoubleClick"}, {E::CellBackgroundPaint, "projectList_CellBackgroundPaint"}}}},
    {"StaticText21", K::Label, kProjectsFrame, kIn, 208, 258, 316, 20,
     "(Double-click a project to edit or enable Conversion to Invoice...)", {.textSize = 10, .textAlign = 1}, {}},

    {"timeNewJob", K::PushButton, kPanel, kPage, 38, 60, 90, 20, "New Project", {},
     {{{E::Action, "timeNewJob_Action"}}}},
    {"convertToInvoiceButton", K::PushButton, kPanel, kPage, 547, 60, 150, 20, "Convert to Invoice",
     {.disabled = true}, {{{E::Action, "convertToInvoiceButton_Action"}}}},

    {"GroupBox16", K::GroupBox, kPanel, kPage, 38, 299, 659, 313, "Edit Project", {}, {}},
    {"StaticText103", K::Label, kPanel, kPage, 54, 326, 46, 20, "Bill To:", {}, {}},
    {"ttCode", K::EditField, kPanel, kPage, 54, 399, 80, 22, "", {.disabled = true},
     {{{E::LostFocus, "ttCode_LostFocus"}}}},
    {"ttRate", K::EditField, kPanel, kPage, 146, 399, 80, 22, "", {.disabled = true},
     {{{E::TextChange, "ttRate_TextChange"}}}},
    {"projectCustomer", K::PopupMenu, kPanel, kPage, 54, 347, 145, 19, "Select Customer...", {.disabled = true},
     {{{E::Change, "projectCustomer_Change"}}}},
    {"projectCustomerID", K::PopupMenu, kPanel, kPage, 211, 347, 50, 20, "", {.hidden = true, .disabled = true},
     {}},
    {"StaticText104", K::Label, kPanel, kPage, 350, 326, 80, 20, "Project ID:", {}, {}},
    {"ttProjectID", K::EditField, kPanel, kPage, 350, 347, 80, 22, "", {.disabled = true, .readOnly = true}, {}},
    {"StaticText105", K::Label, kPanel, kPage, 146, 378, 80, 20, "Billing Rate:", {}, {}},
    {"StaticText106", K::Label, kPanel, kPage, 596, 326, 80, 20, "Project Status:", {}, {}},
    {"projectStatus", K::PopupMenu, kPanel, kPage, 596, 347, 80, 20, "Open\rInvoiced", {.disabled = true}, {}},
    {"StaticText107", K::Label, kPanel, kPage, 54, 378, 100, 20, "Service Code:", {}, {}},
    {"ttJobList", K::Listbox, kPanel, kPage, 54, 496, 500, 100,
     "Job ID\tService ID\tJob Description\tStatus\tRate\tTime\tAmount",
     {.disabled = true, .columnWidths = "0%,code,rest,12%,fit,fit,fit"},
     {{{E::Open, "ttJobList_Open"},
       {E::DoubleClick, "ttJobList_DoubleClick"},
       {E::CellBackgroundPaint, "ttJobList_CellBackgroundPaint"}}}},
    {"ttDescription", K::EditField, kPanel, kPage, 55, 453, 294, 22, "", {.disabled = true}, {}},
    {"StaticText108", K::Label, kPanel, kPage, 55, 430, 100, 22, "Job Description:", {}, {}},
    {"ttStartDate", K::EditField, kPanel, kPage, 596, 399, 80, 22, "", {.disabled = true, .readOnly = true}, {}},
    {"StaticText109", K::Label, kPanel, kPage, 596, 378, 80, 20, "Start Date:", {}, {}},
    {"ttEndDate", K::EditField, kPanel, kPage, 596, 453, 80, 22, "", {.disabled = true, .readOnly = true}, {}},
    {"StaticText110", K::Label, kPanel, kPage, 596, 430, 80, 20, "End Date:", {}, {}},
    {"ttStartTime", K::EditField, kPanel, kPage, 382, 453, 80, 22, "", {.disabled = true, .readOnly = true}, {}},
    {"ttEndTime", K::EditField, kPanel, kPage, 474, 453, 80, 22, "", {.disabled = true, .readOnly = true}, {}},
    {"StaticText111", K::Label, kPanel, kPage, 382, 430, 100, 20, "Start Time:", {}, {}},
    {"StaticText112", K::Label, kPanel, kPage, 474, 430, 80, 20, "End Time", {}, {}},
    {"ttStartButton", K::PushButton, kPanel, kPage, 576, 495, 100, 20, "Start", {.disabled = true},
     {{{E::Action, "ttStartButton_Action"}}}},
    {"ttPauseButton", K::PushButton, kPanel, kPage, 576, 538, 100, 20, "Stop", {.disabled = true},
     {{{E::Action, "ttPauseButton_Action"}}}},
    {"ttClearFields", K::PushButton, kPanel, kPage, 576, 576, 100, 20, "Clear Fields", {.disabled = true},
     {{{E::Action, "ttClearFields_Action"}}}},
    {"ttJobID", K::Label, kPanel, kPage, 511, 367, 43, 20, "", {.hidden = true}, {}},
    {"ttComments", K::EditField, kPanel, kPage, 474, 399, 80, 22, "", {.hidden = true, .disabled = true}, {}},
    {"StaticText119", K::Label, kPanel, kPage, 209, 593, 179, 20, "(Double-click an item to edit...)",
     {.textSize = 10, .textAlign = 1}, {}},
};

}  // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep it.
// The column order in the list headings matters to ProjectsTab, which addresses cells by index:
// the job number is column 0 of ttJobList, present but given no width. The entries of
// projectStatus are likewise compared as text there, so "Open" and "Invoiced" must keep their
// spelling.
std::span<const platform::ControlRow> projectsTabControls() { return kProjectsTabRows; }

}  // namespace projects
