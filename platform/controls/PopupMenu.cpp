#include "Controls.h"
#include <QStandardItemModel>

namespace platform {

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!quiet_) raiseEvent({.kind = EventKind::Change});
    });
}

void PopupMenu::addRow(const QString& text) {
    useOwnEntries();
    // A combo box selects the first row added to it; the pop-up keeps its index.
    const int index = currentIndex();
    quiet_ = true;
    addItem(text);
    setCurrentIndex(index);
    quiet_ = false;
}

void PopupMenu::addRows(const QStringList& texts) {
    useOwnEntries();
    const int index = currentIndex();
    quiet_ = true;
    addItems(texts);
    setCurrentIndex(index);
    quiet_ = false;
}

void PopupMenu::deleteAllRows() {
    quiet_ = true;
    if (sharedEntries_.isEmpty()) clear();
    useOwnEntries();
    quiet_ = false;
}

void PopupMenu::showEntriesOf(QAbstractItemModel* entries, int column) {
    quiet_ = true;
    if (model() != entries) {
        useOwnEntries();
        setModel(entries);
        // Connected after the combo box's own handlers, so these run once it has followed.
        sharedEntries_ << connect(entries, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
            quiet_ = true;
            keptKey_ = currentIndex() < 0 ? QVariant() : itemData(currentIndex(), Qt::UserRole);
        }) << connect(entries, &QAbstractItemModel::modelReset, this, [this] {
            setCurrentIndex(keptKey_.isValid() ? findData(keptKey_, Qt::UserRole) : -1);
            quiet_ = false;
        });
    }
    setModelColumn(column);
    setCurrentIndex(-1);
    quiet_ = false;
}

// Leaves a shared model for an empty one of the pop-up's own.
void PopupMenu::useOwnEntries() {
    if (sharedEntries_.isEmpty()) return;
    const bool wasQuiet = quiet_;
    quiet_ = true;
    for (const QMetaObject::Connection& connection : sharedEntries_) disconnect(connection);
    sharedEntries_.clear();
    setModel(new QStandardItemModel(0, 1, this));
    setModelColumn(0);
    quiet_ = wasQuiet;
}

void PopupMenu::setListIndex(int index) { setCurrentIndex(index); }

QString PopupMenu::text() const { return currentIndex() < 0 ? QString() : currentText(); }

void PopupMenu::setItems(const QString& joinedByReturn) {
    useOwnEntries();
    quiet_ = true;
    clear();
    if (!joinedByReturn.isEmpty()) addItems(joinedByReturn.split(QLatin1Char('\r')));
    setCurrentIndex(count() > 0 ? 0 : -1);
    quiet_ = false;
}

}  // namespace platform
