/*
 * Switches a tab's controls on or off by picking, for each table row, the column that belongs to
 * the editor's state.
 */
#include "app/documents/Enabling.h"

#include "platform/controls/ControlWindow.h"

namespace app::documents {

void setEnabling(platform::ControlWindow& window, const char* control, Enabling enabling) {
    // Keep leaves before the control is looked up, so its present state stands.
    if (enabling == Enabling::Keep) return;
    // The result is used unchecked: a table row must name a control that the window has.
    window.find<QWidget>(QString::fromUtf8(control))->setEnabled(enabling == Enabling::On);
}

void applyEnabling(platform::ControlWindow& window, std::span<const EnablingRow> rows, EditorState state) {
    for (const EnablingRow& row : rows) {
        switch (state) {
        case EditorState::StoredOpen: setEnabling(window, row.control, row.storedOpen); break;
        case EditorState::StoredOther: setEnabling(window, row.control, row.storedOther); break;
        case EditorState::New: setEnabling(window, row.control, row.newDocument); break;
        }
    }
}

}  // namespace app::documents
