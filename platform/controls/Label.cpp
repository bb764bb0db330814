#include "Controls.h"
#include <QMouseEvent>

namespace platform {

Label::Label(QWidget* parent) : QLabel(parent) {
    // Labels show data as it is: never rich text.
    setTextFormat(Qt::PlainText);
}

void Label::mousePressEvent(QMouseEvent* event) {
    if (!raiseEvent({.kind = EventKind::MouseDown})) QLabel::mousePressEvent(event);
}

}  // namespace platform
