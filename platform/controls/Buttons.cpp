#include "Controls.h"

namespace platform {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {
    // clicked, unlike toggled, is the user's: setValue stays silent.
    connect(this, &QCheckBox::clicked, this, [this] { raiseEvent({.kind = EventKind::Action}); });
}

void CheckBox::setValue(bool checked) { setChecked(checked); }

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent) {
    connect(this, &QRadioButton::clicked, this, [this] { raiseEvent({.kind = EventKind::Action}); });
}

// The chosen button of a group can be turned off from code too, leaving none chosen.
void RadioButton::setValue(bool checked) {
    if (checked || !autoExclusive()) {
        setChecked(checked);
        return;
    }
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { raiseEvent({.kind = EventKind::Action}); });
}

// Its own Visible counts, not whether its tab page is in front.
void PushButton::push() {
    if (!isHidden() && isEnabled()) click();
}

}  // namespace platform
