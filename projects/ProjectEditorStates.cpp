#include "ProjectEditorStates.h"
#include "app/documents/Enabling.h"

namespace projects {
namespace {

using app::documents::Enabling;
using enum Enabling;

struct StateRow {
    const char* control;
    Enabling unlocked, locked, afterStart, cleared;
};

// The read-only date fields keep their state when a project is locked; the status stays as
// "New Project" or the list left it after a Start; only the double-click offers a conversion.
constexpr StateRow kEditorStateRows[] = {
    {"projectStatus", On, Off, Keep, Off},
    {"projectCustomer", On, Off, On, Off},
    {"projectCustomerID", On, Off, On, Off},
    {"ttCode", On, Off, On, Off},
    {"ttDescription", On, Off, On, Off},
    {"ttEndDate", On, Keep, On, Off},
    {"ttEndTime", On, Off, On, Off},
    {"ttStartDate", On, Keep, On, Off},
    {"ttStartTime", On, Off, On, Off},
    {"ttProjectID", On, Off, On, Off},
    {"ttRate", On, Off, On, Off},
    {"ttJobList", On, Off, On, Off},
    {"ttPauseButton", On, Off, On, Off},
    {"ttStartButton", On, Off, On, Off},
    {"ttClearFields", On, Off, On, Off},
    {"convertToInvoiceButton", Keep, Keep, Keep, Off},
};

Enabling inState(const StateRow& row, ProjectEditorState state) {
    switch (state) {
    case ProjectEditorState::Unlocked: return row.unlocked;
    case ProjectEditorState::Locked: return row.locked;
    case ProjectEditorState::AfterStart: return row.afterStart;
    case ProjectEditorState::Cleared: return row.cleared;
    }
    return Keep;
}

}  // namespace

void showProjectEditorState(platform::ControlWindow& window, ProjectEditorState state) {
    for (const StateRow& row : kEditorStateRows) app::documents::setEnabling(window, row.control, inState(row, state));
}

}  // namespace projects
