/*
 * Keeps what is to be drawn in members and paints it on request: the setters store a picture or
 * line coordinates and call update(), and paintEvent later draws from those members.
 */
#include "HelpCanvases.h"
#include <QMouseEvent>
#include <QPainter>

namespace help {

void PictureCanvas::setBackdrop(const QImage& picture) {
    backdrop_ = picture;
    update();
}

void PictureCanvas::paintEvent(QPaintEvent*) {
    if (backdrop_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, backdrop_);
}

void PictureCanvas::mousePressEvent(QMouseEvent* event) {
    if (!mouseDown) {
        event->ignore();
        return;
    }
    mouseDown();
}

void PictureCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (!mouseUp) {
        event->ignore();
        return;
    }
    mouseUp();
}

GuideLines::GuideLines(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt then fills no background, so the window beneath stays visible around the two lines.
    setAttribute(Qt::WA_NoSystemBackground);
}

void GuideLines::showAt(int x, int top, int bottom) {
    x_ = x;
    top_ = top;
    bottom_ = bottom;
    shown_ = true;
    raise();
    update();
}

void GuideLines::hideLines() {
    // The widget itself stays shown; paintEvent just draws nothing until the next showAt.
    shown_ = false;
    update();
}

void GuideLines::paintEvent(QPaintEvent*) {
    if (!shown_) return;
    QPainter painter(this);
    painter.setPen(QColor(153, 153, 153));
    painter.drawLine(x_, top_, x_, bottom_);
    painter.drawLine(x_ + 9, top_, x_ + 9, bottom_);
}

}  // namespace help
