/*
 * Turns an Edit menu command into a call on the focused text field. applyEditCommand finds the
 * field's kind, and the applyTo template then serves both kinds, with overloads of clearSelection
 * and pasteInto where they differ.
 */
#include "EditCommands.h"
#include "platform/controls/Controls.h"
#include <QLineEdit>
#include <QPlainTextEdit>

namespace mainwindow {

namespace {

void clearSelection(QLineEdit* field) {
    // Without a selection, del() would delete the character after the cursor.
    if (field->hasSelectedText()) field->del();
}

void clearSelection(QPlainTextEdit* field) { field->textCursor().removeSelectedText(); }

void pasteInto(QLineEdit* field) {
    if (auto* limited = qobject_cast<platform::EditField*>(field)) limited->pasteWithinLimit();
    else field->paste();
}

// A multi-line field's paste already passes through its own limit.
void pasteInto(QPlainTextEdit* field) { field->paste(); }

// Single- and multi-line fields answer the same commands; Clear and Paste differ.
template <class Field> void applyTo(Field* field, EditCommand command) {
    // Copy changes nothing, so it is handled before the read-only test turns the other commands
    // away.
    if (command == EditCommand::Copy) {
        field->copy();
        return;
    }
    if (field->isReadOnly()) return;
    switch (command) {
    case EditCommand::Undo: field->undo(); break;
    case EditCommand::Cut: field->cut(); break;
    case EditCommand::Paste: pasteInto(field); break;
    case EditCommand::Clear: clearSelection(field); break;
    // Already handled above; listed so that the switch names every command.
    case EditCommand::Copy: break;
    }
}

}  // namespace

void applyEditCommand(QWidget* focused, EditCommand command) {
    if (auto* line = qobject_cast<QLineEdit*>(focused))
        applyTo(line, command);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(focused))
        applyTo(text, command);
}

}  // namespace mainwindow
