#include "EditCommands.h"
#include <QLineEdit>
#include <QPlainTextEdit>

namespace mainwindow {

namespace {

void applyTo(QLineEdit* field, EditCommand command) {
    if (command == EditCommand::Copy) {
        field->copy();
        return;
    }
    if (field->isReadOnly()) return;
    switch (command) {
    case EditCommand::Undo: field->undo(); break;
    case EditCommand::Cut: field->cut(); break;
    case EditCommand::Paste: field->paste(); break;
    case EditCommand::Clear:
        if (field->hasSelectedText()) field->del();
        break;
    case EditCommand::Copy: break;
    }
}

void applyTo(QPlainTextEdit* field, EditCommand command) {
    if (command == EditCommand::Copy) {
        field->copy();
        return;
    }
    if (field->isReadOnly()) return;
    switch (command) {
    case EditCommand::Undo: field->undo(); break;
    case EditCommand::Cut: field->cut(); break;
    case EditCommand::Paste: field->paste(); break;
    case EditCommand::Clear: field->textCursor().removeSelectedText(); break;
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
