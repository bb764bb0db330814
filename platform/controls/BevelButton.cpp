/*
 * Shows a tool button that reports clicks as Action and presses as MouseDown, and stays out of
 * keyboard focus. The caption placement sets the tool button style, which in turn picks the
 * painting path: Qt paints a caption beside the icon, paintEvent() lays out one under it.
 */
#include "Controls.h"
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>

namespace platform {

namespace {
constexpr int kMargin = 4;
}

BevelButton::BevelButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(this, &QToolButton::clicked, this, [this] { raiseEvent({.kind = EventKind::Action}); });
}

void BevelButton::setIconPicture(const QString& pictureName) {
    const QPixmap picture = pictureNamed(pictureName);
    setIcon(QIcon(picture));
    // Reads the button's size at this moment, so the geometry must be set first: a 40 by 30 button
    // bounds the icon to 32 by 22.
    if (!picture.isNull())
        setIconSize(picture.size().boundedTo(QSize(width() - 2 * kMargin, height() - 2 * kMargin)));
}

void BevelButton::setCaptionPlacement(int placement) {
    setToolButtonStyle(placement >= 3 ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
}

void BevelButton::mousePressEvent(QMouseEvent* event) {
    // A handler that answers true keeps the press from QToolButton, so no click and no Action
    // follow.
    if (!raiseEvent({.kind = EventKind::MouseDown})) QToolButton::mousePressEvent(event);
}

// Under the picture the caption wraps to the button's width, so long captions stay whole.
void BevelButton::paintEvent(QPaintEvent* event) {
    if (toolButtonStyle() != Qt::ToolButtonTextUnderIcon) {
        QToolButton::paintEvent(event);
        return;
    }
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // With text and icon emptied, the style draws just the button's frame and state.
    option.text.clear();
    option.icon = QIcon();
    QPainter painter(this);
    style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);

    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap picture = icon().pixmap(iconSize(), devicePixelRatio(), mode);
    int top = kMargin;
    if (!picture.isNull()) {
        const QSize shown = picture.deviceIndependentSize().toSize();
        painter.drawPixmap(QRect(QPoint((width() - shown.width()) / 2, top), shown), picture);
        top += shown.height() + 2;
    }
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(QRect(2, top, width() - 4, height() - top - 2),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text());
}

}  // namespace platform
