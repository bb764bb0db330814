#pragma once
// Which controls of the project editor may be used in each of its states, kept as one table.
namespace platform {
class ControlWindow;
}

namespace projects {

enum class ProjectEditorState {
    Unlocked,   // "New Project", or an "Open" project loaded from the list
    Locked,     // a project with any other status loaded from the list
    AfterStart, // the project reloaded after a Start
    Cleared,    // "Clear Fields" and the end of a conversion
};

void showProjectEditorState(platform::ControlWindow& window, ProjectEditorState state);

}  // namespace projects
