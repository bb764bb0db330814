#pragma once
// The Edit menu's commands, carried out on the text field that has the keyboard focus.
class QWidget;

namespace mainwindow {

enum class EditCommand { Undo, Cut, Copy, Paste, Clear };

// Does nothing when `focused` is not a text field; read-only fields are only copied from.
void applyEditCommand(QWidget* focused, EditCommand command);

}  // namespace mainwindow
