#pragma once
// What a person does to a window, through QtTest's mouse and key events, and what a person
// reads off it.
#include "platform/controls/ControlWindow.h"
#include <QStringList>

class QLineEdit;

namespace testing_support {

// Clicks a button or check box at its centre.
void click(QWidget* control);
void click(const platform::ControlWindow* window, const char* control);

// Replaces the text of a field, single- or multi-line: selects it all, deletes it, types `text`.
void type(QWidget* field, const QString& text);
void type(const platform::ControlWindow* window, const char* field, const QString& text);
// Pastes `text` over what the line field held, as a person does with Ctrl+V: what no key types
// (a line break, a tab) comes in too.
void paste(QLineEdit* field, const QString& text);

// Opens the pop-up and clicks its first entry with the text `entry`.
void choose(platform::PopupMenu* popup, const QString& entry);

void clickRow(platform::Listbox* list, int row);
void doubleClickRow(platform::Listbox* list, int row);
// Where a shown column's heading ends, in the heading row: the edge a person drags.
int headingEdge(const platform::Listbox* list, int column);
// Presses on the heading row at `x`, drags `dx` pixels sideways and lets go.
void dragHeading(platform::Listbox* list, int x, int dx);

void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

QStringList listRow(const platform::Listbox* list, int row);
QStringList column(const platform::Listbox* list, int column);
QStringList items(const platform::PopupMenu* popup);

}  // namespace testing_support
