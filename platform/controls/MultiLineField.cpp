/*
 * A plain text editor that reports changes, keys and focus moves as events and can hold its text
 * to limit_ characters. A key that is no edit command goes first to the KeyDown handler, which may
 * consume it. With a limit above 0, typed text then passes through insertWithinLimit, as pasted
 * and dropped text does; other keys take the base editor's path.
 */
#include "Controls.h"
#include <QKeyEvent>
#include <QMimeData>

namespace platform {

MultiLineField::MultiLineField(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { raiseEvent({.kind = EventKind::TextChange}); });
}

void MultiLineField::setBackColor(const QColor& color) {
    // A disabled field keeps the look of a disabled field, whatever colour its check gave it.
    QPalette colors = palette();
    colors.setColor(QPalette::Active, QPalette::Base, color);
    colors.setColor(QPalette::Inactive, QPalette::Base, color);
    setPalette(colors);
}

void MultiLineField::keyPressEvent(QKeyEvent* event) {
    if (!isEditCommand(event)) {
        const QString key = keyCharacter(event);
        if (!key.isEmpty() && raiseEvent({.kind = EventKind::KeyDown, .key = key})) {
            event->accept();
            return;
        }
    }
    // Return carries a control character as its text, so isPrint() misses it and the key itself is
    // tested. Backspace fails both tests and stays with the base editor.
    const bool typing = !event->text().isEmpty() && (event->text().at(0).isPrint() || event->key() == Qt::Key_Return
                                                      || event->key() == Qt::Key_Enter);
    if (limit_ > 0 && !isReadOnly() && typing && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        insertWithinLimit(event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ? QStringLiteral("\n")
                                                                                          : event->text());
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Paste and drop arrive here.
void MultiLineField::insertFromMimeData(const QMimeData* source) {
    if (limit_ > 0 && source->hasText()) {
        insertWithinLimit(source->text());
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void MultiLineField::insertWithinLimit(const QString& text) {
    // Inserting replaces the selection, so selected characters count as room: a limit of 10 with 8
    // held and 3 of them selected leaves 5.
    const qsizetype room = limit_ - (toPlainText().size() - textCursor().selectedText().size());
    if (room > 0) insertPlainText(text.left(room));
}

void MultiLineField::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    raiseEvent({.kind = EventKind::GotFocus});
}

void MultiLineField::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    raiseEvent({.kind = EventKind::LostFocus});
}

}  // namespace platform
