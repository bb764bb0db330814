#include "Controls.h"

namespace platform {

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!quiet_) raiseEvent({.kind = EventKind::Change});
    });
}

void PopupMenu::addRow(const QString& text) {
    // A combo box selects the first row added to it; the pop-up keeps its index.
    const int index = currentIndex();
    quiet_ = true;
    addItem(text);
    setCurrentIndex(index);
    quiet_ = false;
}

void PopupMenu::addRows(const QStringList& texts) {
    const int index = currentIndex();
    quiet_ = true;
    addItems(texts);
    setCurrentIndex(index);
    quiet_ = false;
}

void PopupMenu::deleteAllRows() {
    quiet_ = true;
    clear();
    quiet_ = false;
}

void PopupMenu::setListIndex(int index) { setCurrentIndex(index); }

QString PopupMenu::text() const { return currentIndex() < 0 ? QString() : currentText(); }

void PopupMenu::setItems(const QString& joinedByReturn) {
    quiet_ = true;
    clear();
    if (!joinedByReturn.isEmpty()) addItems(joinedByReturn.split(QLatin1Char('\r')));
    setCurrentIndex(count() > 0 ? 0 : -1);
    quiet_ = false;
}

}  // namespace platform
