#include "Controls.h"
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

void Label::setTableFont(const QFont& font) {
    tableFont_ = font;
    fitText();
}

void Label::fitText() {
    setFont(wordWrap() ? tableFont_ : fittedFont(tableFont_, text(), width()));
}

void Label::mousePressEvent(QMouseEvent* event) {
    if (!raiseEvent({.kind = EventKind::MouseDown})) QLabel::mousePressEvent(event);
}

}  // namespace platform
