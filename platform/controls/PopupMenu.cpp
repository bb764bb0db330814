#include "Controls.h"
#include "PopupEntries.h"
#include <utility>

namespace platform {

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent) {
    setModel(new PopupEntries(this));
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!quiet_) raiseEvent({.kind = EventKind::Change});
    });
}

PopupEntries& PopupMenu::ownEntries() {
    useOwnEntries();
    return *static_cast<PopupEntries*>(model());
}

void PopupMenu::addRow(const QString& text) {
    runFill();
    useOwnEntries();
    // A combo box selects the first row added to it; the pop-up keeps its index.
    const int index = currentIndex();
    quiet_ = true;
    ownEntries().append({text});
    setCurrentIndex(index);
    quiet_ = false;
}

void PopupMenu::addRows(const QStringList& texts) {
    runFill();
    useOwnEntries();
    const int index = currentIndex();
    quiet_ = true;
    ownEntries().append(texts);
    setCurrentIndex(index);
    quiet_ = false;
}

void PopupMenu::deleteAllRows() {
    fill_ = {};
    quiet_ = true;
    ownEntries().clear();
    quiet_ = false;
}

void PopupMenu::fillWhenNeeded(std::function<void()> fill) { fill_ = std::move(fill); }

void PopupMenu::runFill() const {
    if (fill_) std::exchange(fill_, {})();
}

void PopupMenu::needEntries() const {
    runFill();
    if (needed_) needed_();
}

int PopupMenu::count() const {
    needEntries();
    return QComboBox::count();
}

QString PopupMenu::itemText(int index) const {
    needEntries();
    return QComboBox::itemText(index);
}

// The entries held are the first of all: one found among them is found first among all.
int PopupMenu::findText(const QString& text, Qt::MatchFlags flags) const {
    if (const int held = QComboBox::findText(text, flags); held >= 0) return held;
    needEntries();
    return QComboBox::findText(text, flags);
}

int PopupMenu::findData(const QVariant& data, int role, Qt::MatchFlags flags) const {
    if (const int held = QComboBox::findData(data, role, flags); held >= 0) return held;
    needEntries();
    return QComboBox::findData(data, role, flags);
}

void PopupMenu::showPopup() {
    needEntries();
    QComboBox::showPopup();
}

void PopupMenu::keyPressEvent(QKeyEvent* event) {
    needEntries();
    QComboBox::keyPressEvent(event);
}

void PopupMenu::wheelEvent(QWheelEvent* event) {
    needEntries();
    QComboBox::wheelEvent(event);
}

void PopupMenu::showEntriesOf(QAbstractItemModel* entries, int column, std::function<void()> needed) {
    fill_ = {};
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
    needed_ = std::move(needed);
    quiet_ = false;
}

// Leaves a shared model for an empty one of the pop-up's own.
void PopupMenu::useOwnEntries() {
    if (sharedEntries_.isEmpty()) return;
    const bool wasQuiet = quiet_;
    quiet_ = true;
    for (const QMetaObject::Connection& connection : sharedEntries_) disconnect(connection);
    sharedEntries_.clear();
    needed_ = {};
    setModel(new PopupEntries(this));
    setModelColumn(0);
    quiet_ = wasQuiet;
}

// The entries the pop-up holds are the first of all it offers: choosing among them needs no more.
void PopupMenu::setListIndex(int index) {
    if (index >= QComboBox::count()) needEntries();
    setCurrentIndex(index);
}

QString PopupMenu::text() const { return currentIndex() < 0 ? QString() : currentText(); }

void PopupMenu::setItems(const QString& joinedByReturn) {
    fill_ = {};
    quiet_ = true;
    ownEntries().clear();
    if (!joinedByReturn.isEmpty()) ownEntries().append(joinedByReturn.split(QLatin1Char('\r')));
    setCurrentIndex(QComboBox::count() > 0 ? 0 : -1);
    quiet_ = false;
}

}  // namespace platform
