/*
 * Turns key presses, pastes, drops and focus changes on a single-line field into control events,
 * and holds typed or inserted text to a limit. A key goes to the KeyDown handler first; only a key
 * it lets pass reaches the limit check and then QLineEdit. When a limit is set, typing, pasting
 * and dropping all end in one insertion routine, while text set by code bypasses it. The numeric
 * field puts its own filter in front of this path.
 */
#include "Controls.h"
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace platform {

QString keyCharacter(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Return: return QString(QChar(13));
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QString(QChar(9));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Delete: return QString(QChar(127));
    case Qt::Key_Home: return QString(QChar(1));
    case Qt::Key_End: return QString(QChar(4));
    case Qt::Key_PageUp: return QString(QChar(11));
    case Qt::Key_PageDown: return QString(QChar(12));
    default: return event->text();
    }
}

bool isEditCommand(const QKeyEvent* event) {
    for (QKeySequence::StandardKey command : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                                              QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll})
        if (event->matches(command)) return true;
    return false;
}

namespace {

// Looks at the first character only, so Backspace, Return and other control characters don't count
// as typing.
bool isTyping(const QKeyEvent* event) {
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

}  // namespace

EditField::EditField(QWidget* parent) : QLineEdit(parent) {
    // textChanged follows setText as well as typing, so a handler that sets this field's text to
    // something else raises TextChange again.
    connect(this, &QLineEdit::textChanged, this, [this] { raiseEvent({.kind = EventKind::TextChange}); });
}

void EditField::setText(const QString& text) { QLineEdit::setText(text); }

void EditField::setBackColor(const QColor& color) {
    back_ = color;
    // A disabled field keeps the look of a disabled field, whatever colour its check gave it.
    QPalette colors = palette();
    colors.setColor(QPalette::Active, QPalette::Base, color);
    colors.setColor(QPalette::Inactive, QPalette::Base, color);
    setPalette(colors);
}

// Edit commands and keys without a character, such as a lone Shift, answer false without the
// handler being asked.
bool EditField::keyDiscarded(QKeyEvent* event) {
    if (isEditCommand(event)) return false;
    const QString key = keyCharacter(event);
    if (key.isEmpty()) return false;
    return raiseEvent({.kind = EventKind::KeyDown, .key = key});
}

bool EditField::event(QEvent* event) {
    // Tab never reaches keyPressEvent: focus moves first. KeyDown sees it all the same.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && keyDiscarded(key)) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void EditField::keyPressEvent(QKeyEvent* event) {
    if (keyDiscarded(event)) {
        event->accept();
        return;
    }
    if (limit_ > 0 && !isReadOnly()) {
        if (event->matches(QKeySequence::Paste)) {
            pasteWithinLimit();
            event->accept();
            return;
        }
        if (isTyping(event) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            insertWithinLimit(event->text());
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void EditField::insertWithinLimit(const QString& text) {
    // The insertion replaces the selection, so selected characters count as free. With a limit of
    // 10, 8 characters and 3 of them selected, room is 10 - (8 - 3) = 5. Text set by code may
    // exceed the limit; room is then negative and nothing is inserted.
    const qsizetype room = limit_ - (QLineEdit::text().size() - selectedText().size());
    if (room <= 0) return;
    QString single = text;
    // Done before the cut, so that the limit counts what is really inserted: CR LF becomes one
    // space.
    single.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
    insert(single.left(room));
}

void EditField::pasteWithinLimit() {
    // insert() changes even a read-only field, so the check has to come first.
    if (isReadOnly()) return;
    if (limit_ > 0) insertWithinLimit(QApplication::clipboard()->text());
    else paste();
}

void EditField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (limit_ > 0) {
        if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
            // Without this the action's own paste would run too and ignore the limit.
            paste->disconnect();
            connect(paste, &QAction::triggered, this, &EditField::pasteWithinLimit);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void EditField::dropEvent(QDropEvent* event) {
    if (limit_ > 0 && !isReadOnly() && event->mimeData()->hasText()) {
        // Moving the cursor clears the selection, so dropped text replaces nothing and room is
        // counted from the whole text.
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        insertWithinLimit(event->mimeData()->text());
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dropEvent(event);
}

void EditField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    raiseEvent({.kind = EventKind::GotFocus});
}

void EditField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    raiseEvent({.kind = EventKind::LostFocus});
}

bool NumericEdit::acceptsKey(const QString& key) {
    static const QString accepted = QStringLiteral("0123456789.") + QChar(8) + QChar(13) + QChar(3) + QChar(9);
    // The size check keeps at(0) off an empty key. Arrow keys, Home, End and Delete have
    // characters outside the accepted set and are dropped.
    return key.size() == 1 && accepted.contains(key.at(0));
}

void NumericEdit::keyPressEvent(QKeyEvent* event) {
    // Pasting is not typing: it passes unfiltered, as text set by code does.
    if (!isEditCommand(event) && !acceptsKey(keyCharacter(event))) {
        event->accept();
        return;
    }
    // Reached only by accepted keys and edit commands, so a dropped key raises no KeyDown.
    EditField::keyPressEvent(event);
}

}  // namespace platform
