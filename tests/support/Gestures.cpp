/*
 * Sends QtTest mouse and key events to widgets and reads lists and pop-ups back as texts. The
 * overloads that take a window and a name look the control up and pass it to the widget overloads.
 * Row and heading gestures aim at the viewport, whose coordinates the item positions are given in.
 * A control, text field or pop-up entry that cannot be found throws std::runtime_error.
 */
#include "Gestures.h"
#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTest>
#include <stdexcept>

namespace testing_support {

namespace {

QWidget* controlOf(const platform::ControlWindow* window, const char* name) {
    QWidget* control = window->control(QString::fromUtf8(name));
    if (!control) throw std::runtime_error(std::string("no control ") + name);
    return control;
}

QPoint rowCentre(const platform::Listbox* list, int row) {
    return list->rowRect(row).center();
}

}  // namespace

void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

void click(const platform::ControlWindow* window, const char* control) { click(controlOf(window, control)); }

void type(QWidget* field, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->selectAll();
    else if (auto* area = qobject_cast<QPlainTextEdit*>(field))
        area->selectAll();
    else
        throw std::runtime_error("not a text field: " + field->objectName().toStdString());
    // Deleting the selection by itself is what lets an empty `text` clear the field, as the loop
    // below then sends nothing.
    QTest::keyClick(field, Qt::Key_Delete);
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        // A key of another script, as a keyboard of that script sends it: QTest names ASCII keys
        // only. A character past the first plane comes as one key, both its halves.
        const bool pair = c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
        if (c.unicode() < 0x80)
            QTest::keyClick(field, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text.mid(at, pair ? 2 : 1), Qt::NoModifier);
        // The low half went out with the high one, so it is skipped; sent again, it would arrive
        // as a stray half character.
        if (pair) ++at;
    }
}

void type(const platform::ControlWindow* window, const char* field, const QString& text) {
    type(controlOf(window, field), text);
}

// Leaves `text` on the application's clipboard, replacing what was there.
void paste(QLineEdit* field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void choose(platform::PopupMenu* popup, const QString& entry) {
    const int index = popup->findText(entry, Qt::MatchExactly);
    if (index < 0) throw std::runtime_error("no entry " + entry.toStdString() + " in " + popup->objectName().toStdString());
    // The pop-up opens before the entry's rectangle is asked for, so that the view is laid out
    // when the click is aimed.
    popup->showPopup();
    QAbstractItemView* view = popup->view();
    const QRect rect = view->visualRect(view->model()->index(index, popup->modelColumn()));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

void clickRow(platform::Listbox* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, row));
}

void doubleClickRow(platform::Listbox* list, int row) {
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, row));
}

// The last pixel inside the section, hence the -1: a heading at 40 that is 100 wide ends at 139.
// The position is the one in the viewport, so sideways scrolling is already counted.
int headingEdge(const platform::Listbox* list, int column) {
    return list->header()->sectionViewportPosition(column) + list->header()->sectionSize(column) - 1;
}

// The pointer moves in two steps, so the heading sees motion before the final position: from x =
// 100 with dx = 30 it goes to 115, then 130, and is released there. A negative dx drags to the
// left.
void dragHeading(platform::Listbox* list, int x, int dx) {
    QWidget* row = list->header()->viewport();
    const int y = row->height() / 2;
    QTest::mousePress(row, Qt::LeftButton, {}, QPoint(x, y));
    QTest::mouseMove(row, QPoint(x + dx / 2, y));
    QTest::mouseMove(row, QPoint(x + dx, y));
    QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(x + dx, y));
}

void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(target, key, modifiers); }

QStringList listRow(const platform::Listbox* list, int row) {
    QStringList cells;
    for (int column = 0; column < list->columnCount(); ++column) cells << list->cell(row, column);
    return cells;
}

// Cells come in row order, so position n is row n; an empty list gives an empty result.
QStringList column(const platform::Listbox* list, int column) {
    QStringList cells;
    for (int row = 0; row < list->listCount(); ++row) cells << list->cell(row, column);
    return cells;
}

QStringList items(const platform::PopupMenu* popup) {
    QStringList texts;
    for (int index = 0; index < popup->listCount(); ++index) texts << popup->list(index);
    return texts;
}

}  // namespace testing_support
