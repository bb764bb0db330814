/*
 * Shows plain text in a table's place, fitting the font and, where the text is still too wide, the
 * geometry.
 */
#include "Controls.h"
#include "RoomBeside.h"
#include "TextFit.h"
#include <QMouseEvent>

namespace platform {

Label::Label(QWidget* parent) : QLabel(parent), tableFont_(font()) {
    // Labels show data as it is: never rich text.
    setTextFormat(Qt::PlainText);
}

void Label::setText(const QString& text) {
    QLabel::setText(text);
    fitText();
}

void Label::setTableLook(const QRect& place, const QFont& font) {
    tablePlace_ = place;
    tableFont_ = font;
    fitText();
}

// Each fit starts from tableFont_ and tablePlace_, not from the font and geometry the last fit
// left, so repeated fits don't build on one another. Wrapped text only gets its font back.
void Label::fitText() {
    if (wordWrap()) {
        setFont(tableFont_);
        return;
    }
    const QFont fitted = fittedFont(tableFont_, text(), tablePlace_.width());
    setFont(fitted);
    const int needed = QFontMetrics(fitted).horizontalAdvance(text());
    setGeometry(needed <= tablePlace_.width() ? tablePlace_ : placeWithRoom(*this, tablePlace_, needed, alignment()));
}

void Label::mousePressEvent(QMouseEvent* event) {
    if (!raiseEvent({.kind = EventKind::MouseDown})) QLabel::mousePressEvent(event);
}

}  // namespace platform
