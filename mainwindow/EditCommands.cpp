#include "EditCommands.h"
#include <QLineEdit>
#include <QPlainTextEdit>

namespace mainwindow {

namespace {

void clearSelection(QLineEdit* field) {
    if (field->hasSelectedText()) field->del();
}

void clearSelection(QPlainTextEdit* field) { field->textCursor().removeSelectedText(); }

// Single- and multi-line fields answer the same commands; only Clear differs.
template <class Field> void applyTo(Field* field, EditCommand command) {
    if (command == EditCommand::Copy) {
        field->copy();
        return;
    }
    if (field->isReadOnly()) return;
    switch (command) {
    case EditCommand::Undo: field->undo(); break;
    case EditCommand::Cut: field->cut(); break;
    case EditCommand::Paste: field->paste(); break;
    case EditCommand::Clear: clearSelection(field); break;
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
