/*
 * Paints the backdrop at the top left, then lets the Paint handler draw over it with the same
 * painter, which is valid only during that call.
 */
#include "Controls.h"
#include <QPainter>

namespace platform {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

void Canvas::setBackdrop(const QPixmap& picture) {
    backdrop_ = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!backdrop_.isNull()) painter.drawPixmap(0, 0, backdrop_);
    raiseEvent({.kind = EventKind::Paint, .painter = &painter});
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    if (!raiseEvent({.kind = EventKind::MouseDown})) QWidget::mousePressEvent(event);
}

}  // namespace platform
