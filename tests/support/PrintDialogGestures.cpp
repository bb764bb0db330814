/*
 * Drives the print dialog with clicks and keys, as a person would, and answers windows that block
 * their caller. Such a window runs its own event loop, so a timer is started before it opens,
 * looks for it every 10 ms, and acts from inside that loop. The answer classes do this for the
 * print dialog and for message boxes, while the paper and properties gestures do it for the
 * properties window. The other gestures find the dialog's controls by object name and expect the
 * dialog to be there already.
 */
#include "PrintDialogGestures.h"
#include "Gestures.h"
#include "Waits.h"
#include "platform/printjob/dialogs/PrintDialog.h"
#include <QApplication>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace testing_support {

namespace {

// Selecting first makes the digits replace the old number: 3 typed over 12 gives 3, not a number
// with both in it.
void typePage(QSpinBox* field, int page) {
    field->selectAll();
    QTest::keyClicks(field, QString::number(page));
}

// Print (the button box's Ok) or Cancel, below the dialog; a properties window has buttons of its
// own.
QPushButton* dialogButton(platform::PrintDialog* dialog, QDialogButtonBox::StandardButton which) {
    return dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)->button(which);
}

}  // namespace

platform::PrintDialog* shownPrintDialog() {
    // A dialog that was closed but not yet deleted is still among the top-level widgets, so only a
    // visible one counts.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<platform::PrintDialog*>(window); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

bool dialogShown(platform::PrintDialog*) { return true; }

DialogReady offering(const QString& printer) {
    return [printer](platform::PrintDialog* dialog) {
        return dialog->findChild<QComboBox*>("printers")->findText(printer) >= 0;
    };
}

// The list is held by reference, so texts added to it later are seen; it must outlive the returned
// condition.
DialogReady afterBeingTold(const QStringList& shown, const QString& text) {
    return [&shown, text](platform::PrintDialog*) { return shown.contains(text); };
}

// Clicks half the button's height in from its left end, over the round mark: a button 200 wide and
// 20 high is clicked at 10, 10. The middle of a wide button may lie beyond its label, where a
// click does not count.
void clickRadio(QRadioButton* radio) {
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(radio->height() / 2, radio->height() / 2));
}

void choosePaper(platform::PrintDialog* dialog, const QString& paper, const char* orientation) {
    // The properties window holds its own event loop until it closes: it is answered from there.
    QTimer choosing;
    QObject::connect(&choosing, &QTimer::timeout, [&] {
        auto* papers = dialog->findChild<QComboBox*>("pageSizeCombo");
        if (!papers || !papers->window()->isVisible()) return;
        // Stopped before the wait below, which runs events: a further timeout would start the same
        // steps again within these.
        choosing.stop();
        auto* properties = qobject_cast<QDialog*>(papers->window());
        EXPECT_TRUE(QTest::qWaitForWindowActive(properties, kEventWaitMs));
        // Stepped to with the arrow keys, as a person goes down a long list.
        papers->setFocus();
        QTest::keyClick(papers, Qt::Key_Home);
        // Home goes to entry 0, so the entry's index is the number of presses: index 3 takes
        // three. A paper not listed has index -1 and takes none; the check below then reports it,
        // and the window is still closed so that the test can go on.
        for (int step = papers->findText(paper); step > 0; --step) QTest::keyClick(papers, Qt::Key_Down);
        EXPECT_EQ(papers->currentText(), paper);
        clickRadio(properties->findChild<QRadioButton*>(orientation));
        click(properties->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    });
    choosing.start(10);
    click(dialog->findChild<QPushButton*>("properties"));
}

void typeFrom(platform::PrintDialog* dialog, int from) {
    clickRadio(dialog->findChild<QRadioButton*>("printRange"));
    typePage(dialog->findChild<QSpinBox*>("from"), from);
}

void typeRange(platform::PrintDialog* dialog, int from, int to) {
    typeFrom(dialog, from);
    typePage(dialog->findChild<QSpinBox*>("to"), to);
}

// From 5 with `up` 2 the field goes 6, 7, 6, 5. It comes back to where it began only where the
// steps up do not meet the field's maximum.
void stepToUpAndBack(platform::PrintDialog* dialog, int up) {
    auto* to = dialog->findChild<QSpinBox*>("to");
    for (int step = 0; step < up; ++step) QTest::keyClick(to, Qt::Key_Up);
    for (int step = 0; step < up; ++step) QTest::keyClick(to, Qt::Key_Down);
}

void eraseTo(platform::PrintDialog* dialog) {
    auto* to = dialog->findChild<QSpinBox*>("to");
    to->selectAll();
    QTest::keyClick(to, Qt::Key_Backspace);
}

void leaveTo(platform::PrintDialog* dialog) {
    // Left as Qt tells a field the focus went on to the next: the dialog's options, where "to"
    // is, may be folded away, and a field out of sight takes no focus to give up.
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    // Sent rather than posted: the field has dealt with the event when this returns, so the event
    // can live on the stack.
    QApplication::sendEvent(dialog->findChild<QSpinBox*>("to"), &left);
}

void typePages(platform::PrintDialog* dialog, const QString& pages) {
    clickRadio(dialog->findChild<QRadioButton*>("pagesRadioButton"));
    type(dialog->findChild<QLineEdit*>("pagesLineEdit"), pages);
}

// Steps through the entries between, so each one passed becomes the current printer for a moment.
// From index 1 to 4 it presses Down three times. The count bounds the presses, so a name that is
// not listed ends in a failed check, not an endless loop.
void choosePrinter(platform::PrintDialog* dialog, const QString& name) {
    auto* printers = dialog->findChild<QComboBox*>("printers");
    const int wanted = printers->findText(name);
    const Qt::Key step = printers->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up;
    for (int steps = 0; steps < printers->count() && printers->currentIndex() != wanted; ++steps)
        QTest::keyClick(printers, step);
    EXPECT_EQ(printers->currentText(), name);
}

// Goes from the open list straight to the entry, with no printer between becoming the current one,
// unlike choosePrinter.
void pickPrinter(platform::PrintDialog* dialog, const QString& name) {
    auto* printers = dialog->findChild<QComboBox*>("printers");
    printers->showPopup();
    QAbstractItemView* list = printers->view();
    list->setCurrentIndex(list->model()->index(printers->findText(name), 0));
    QTest::keyClick(list, Qt::Key_Return);
}

void pressProperties(platform::PrintDialog* dialog) { click(dialog->findChild<QPushButton*>("properties")); }

// Returns once the properties window has closed. `look` must leave that window open, as the button
// to leave by is clicked after it.
void inProperties(platform::PrintDialog* dialog, const std::function<void(QWidget* properties)>& look,
                  QDialogButtonBox::StandardButton leaveBy) {
    // The properties window holds its own event loop until it closes: it is answered from there.
    QTimer looking;
    QObject::connect(&looking, &QTimer::timeout, [&] {
        QDialog* properties = nullptr;
        // The dialog may have other windows below it; the visible one with the paper sizes is the
        // one wanted. Until it shows, the timer goes on looking.
        for (QDialog* window : dialog->findChildren<QDialog*>())
            if (window->isVisible() && window->findChild<QComboBox*>("pageSizeCombo")) properties = window;
        if (!properties) return;
        looking.stop();
        look(properties);
        click(properties->findChild<QDialogButtonBox*>()->button(leaveBy));
    });
    looking.start(10);
    pressProperties(dialog);
}

// Finds the drop-down through its label's buddy: "Tray" matches a label reading exactly "Tray:".
// Null where no label reads so, or where its buddy is no drop-down.
QComboBox* labelledDropDown(QWidget* properties, const QString& label) {
    for (const QLabel* shown : properties->findChildren<QLabel*>())
        if (shown->text() == label + ':') return qobject_cast<QComboBox*>(shown->buddy());
    return nullptr;
}

QStringList entries(const QComboBox* dropDown) {
    QStringList listed;
    for (int at = 0; at < dropDown->count(); ++at) listed << dropDown->itemText(at);
    return listed;
}

// Goes through every tab widget around the control, from the innermost outwards, and clicks the
// tab whose page holds it unless that page is already in front. A control on a hidden page could
// not take the focus.
void bringForward(QWidget* control) {
    for (QWidget* above = control->parentWidget(); above; above = above->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(above);
        if (!tabs) continue;
        for (int at = 0; at < tabs->count(); ++at)
            if (tabs->widget(at)->isAncestorOf(control) && tabs->currentIndex() != at)
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(at).center());
    }
}

void chooseEntry(QComboBox* dropDown, const QString& entry) {
    bringForward(dropDown);
    dropDown->setFocus();
    const int wanted = dropDown->findText(entry);
    const Qt::Key step = dropDown->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up;
    for (int steps = 0; steps < dropDown->count() && dropDown->currentIndex() != wanted; ++steps)
        QTest::keyClick(dropDown, step);
    EXPECT_EQ(dropDown->currentText(), entry);
}

void typeFileName(platform::PrintDialog* dialog, const QString& name) {
    type(dialog->findChild<QLineEdit*>("filename"), name);
}

void pasteFileName(platform::PrintDialog* dialog, const QString& name) {
    paste(dialog->findChild<QLineEdit*>("filename"), name);
}

void pressPrint(platform::PrintDialog* dialog) { click(dialogButton(dialog, QDialogButtonBox::Ok)); }

void pressCancel(platform::PrintDialog* dialog) { click(dialogButton(dialog, QDialogButtonBox::Cancel)); }

void pressReturnIn(platform::PrintDialog* dialog, const char* field) {
    QTest::keyClick(dialog->findChild<QSpinBox*>(field), Qt::Key_Return);
}

// The timer is not stopped after an answer, so boxes that come later are answered too. Each text
// is noted before its box is closed, and a box without the wanted button gets Escape. The timer's
// handler holds this object's address, so the object must stay where it is.
MessageBoxAnswer::MessageBoxAnswer(QMessageBox::StandardButton button) {
    QObject::connect(&timer_, &QTimer::timeout, [this, button] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible()) continue;
            texts_ << box->text();
            if (QAbstractButton* answer = box->button(button))
                click(answer);
            else
                QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    timer_.start(10);
}

PrintDialogAnswer::PrintDialogAnswer(std::function<void(platform::PrintDialog*)> answer)
    : PrintDialogAnswer(dialogShown, std::move(answer)) {}

PrintDialogAnswer::PrintDialogAnswer(DialogReady ready, std::function<void(platform::PrintDialog*)> answer) {
    QObject::connect(&timer_, &QTimer::timeout, [this, ready = std::move(ready), answer = std::move(answer)] {
        platform::PrintDialog* dialog = shownPrintDialog();
        if (!dialog || !ready(dialog)) return;
        // Stopped before answering, since an answer may open windows with event loops of their
        // own, where a further timeout would answer the dialog again. Only one dialog is answered
        // by each object.
        timer_.stop();
        answer(dialog);
    });
    timer_.start(10);
}

}  // namespace testing_support
