#pragma once
// Which controls of a document tab may be used in each state of its document, kept as tables.
#include <span>

namespace platform {
class ControlWindow;
}

namespace app::documents {

enum class Enabling { On, Off, Keep };

// The states a document tab's editor tells apart.
enum class EditorState {
    StoredOpen,   // a stored document whose status is "Open": it can be changed
    StoredOther,  // a stored document with any other status: locked, its status can still change
    New,          // a new document, not stored yet
};

// One control's enabled state in each editor state.
struct EnablingRow {
    const char* control;
    Enabling storedOpen;
    Enabling storedOther;
    Enabling newDocument;
};

void applyEnabling(platform::ControlWindow& window, std::span<const EnablingRow> rows, EditorState state);
void setEnabling(platform::ControlWindow& window, const char* control, Enabling enabling);

}  // namespace app::documents
