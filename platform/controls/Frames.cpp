/*
 * Thin Qt wrappers: a plain group box and a sunken horizontal line.
 */
#include "Controls.h"

namespace platform {

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) {}

Separator::Separator(QWidget* parent) : QFrame(parent) {
    setFrameShadow(QFrame::Sunken);
    setFrameShape(QFrame::HLine);
}

}  // namespace platform
