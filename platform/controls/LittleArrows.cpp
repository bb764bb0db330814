/*
 * Two stacked buttons turn clicks into Up and Down events. Holding one down repeats its click, and
 * so its event. Neither takes the keyboard focus when pressed.
 */
#include "Controls.h"
#include <QToolButton>

namespace platform {

namespace {
QToolButton* arrowButton(QWidget* parent, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    return button;
}
}  // namespace

LittleArrows::LittleArrows(QWidget* parent)
    : QWidget(parent), up_(arrowButton(this, Qt::UpArrow)), down_(arrowButton(this, Qt::DownArrow)) {
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    connect(up_, &QToolButton::clicked, this, &LittleArrows::clickUp);
    connect(down_, &QToolButton::clicked, this, &LittleArrows::clickDown);
}

void LittleArrows::clickUp() { raiseEvent({.kind = EventKind::Up}); }

void LittleArrows::clickDown() { raiseEvent({.kind = EventKind::Down}); }

void LittleArrows::resizeEvent(QResizeEvent*) {
    // The lower button takes the odd pixel: a height of 25 gives 12 and 13, leaving no gap at the
    // bottom.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace platform
