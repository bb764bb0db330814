// Event semantics of the fields, pop-ups, check boxes and arrows, driven as a person would.
#include "platform/controls/ControlWindow.h"
#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Each row describes one control for window.build, and the handler names are plain strings that
// must match the ones the fixture registers with window.on. The txtRate row has no events because
// its tests look only at the resulting text, and customerID has no text so that an empty pop-up
// can be compared with a filled one.
const ControlRow kControlsRows[] = {
    {.name = "txtDescription", .kind = ControlKind::EditField, .left = 10, .top = 10, .width = 200, .height = 22,
     .props = {.limitText = 5},
     .events = {{{EventKind::TextChange, "txtDescription_TextChange"}, {EventKind::KeyDown, "txtDescription_KeyDown"}}}},
    {.name = "txtRate", .kind = ControlKind::NumericEdit, .left = 10, .top = 40, .width = 100, .height = 22},
    {.name = "customer", .kind = ControlKind::PopupMenu, .left = 10, .top = 70, .width = 145, .height = 20,
     .text = "Select Customer...", .events = {{{EventKind::Change, "customer_Change"}}}},
    {.name = "customerID", .kind = ControlKind::PopupMenu, .left = 160, .top = 70, .width = 60, .height = 20,
     .events = {{{EventKind::Change, "customerID_Change"}}}},
    {.name = "invoiceItem", .kind = ControlKind::CheckBox, .left = 10, .top = 100, .width = 80, .height = 20,
     .text = "Item", .events = {{{EventKind::Action, "invoiceItem_Action"}}}},
    {.name = "invoiceNavigate", .kind = ControlKind::LittleArrows, .left = 10, .top = 130, .width = 13, .height = 23,
     .events = {{{EventKind::Up, "invoiceNavigate_Up"}, {EventKind::Down, "invoiceNavigate_Down"}}}},
    {.name = "logo", .kind = ControlKind::Canvas, .left = 100, .top = 100, .width = 40, .height = 40,
     .events = {{{EventKind::Paint, "logo_Paint"}, {EventKind::MouseDown, "logo_MouseDown"}}}},
};

class ControlsTest : public ::testing::Test {
protected:
    // Handlers are registered before build, so an event raised while the controls are being made
    // would be counted too. The test that expects no Change after build relies on this order.
    ControlsTest() : window("Controls", 300, 200) {
        window.on("txtDescription_TextChange", [this] { ++textChanges; });
        // The key is recorded before the decision to discard it, so a refused "x" still appears in
        // keys although it never reaches the text.
        window.on("txtDescription_KeyDown", [this](const ControlEvent& event) {
            keys << event.key;
            return event.key == "x";
        });
        // The index is read while the event runs, so changes holds the selection as the handler
        // sees it, not merely the number of events.
        window.on("customer_Change", [this] { changes << window.popup("customer")->listIndex(); });
        window.on("invoiceItem_Action", [this] { ++actions; });
        window.on("invoiceNavigate_Up", [this] { arrows << "up"; });
        window.on("invoiceNavigate_Down", [this] { arrows << "down"; });
        // The red square covers only the top left 10 by 10 of the 40 by 40 canvas, which leaves
        // the rest free to show the backdrop.
        window.on("logo_Paint", [](const ControlEvent& event) { event.painter->fillRect(0, 0, 10, 10, Qt::red); });
        window.on("logo_MouseDown", [this] { arrows << "logo"; });
        window.build(kControlsRows);
    }
    ControlWindow window;
    int textChanges = 0;
    QStringList keys;
    QList<int> changes;
    int actions = 0;
    QStringList arrows;
};

// A row's text becomes the first item of a pop-up and is selected, giving index 0. Without text
// there is no item, and the index is -1.
TEST_F(ControlsTest, PopupShowsFirstItemAfterBuildWithoutChange) {
    EXPECT_EQ(window.popup("customer")->listIndex(), 0);
    EXPECT_EQ(window.popup("customer")->text(), "Select Customer...");
    EXPECT_EQ(window.popup("customerID")->listIndex(), -1);
    EXPECT_EQ(window.popup("customerID")->text(), "");
    EXPECT_TRUE(changes.isEmpty());
}

// Build leaves index 0, and clearing moves it to -1 silently. From there only the calls that
// really move the index are recorded: -1 to 2, then 2 to -1. The four rows added after clearing
// have indexes 0 to 3, so "Zenith" is row 3.
TEST_F(ControlsTest, PopupChangeFiresForCodeButNotWhileClearedOrFilled) {
    PopupMenu* popup = window.popup("customer");
    popup->deleteAllRows();
    EXPECT_EQ(popup->listIndex(), -1);
    popup->addRow("Select Customer...");
    popup->addRow("Acme");
    popup->addRow("Bolt & Co");
    EXPECT_EQ(popup->listIndex(), -1);  // filling keeps the index
    EXPECT_TRUE(changes.isEmpty());

    popup->setListIndex(2);
    popup->setListIndex(2);  // no change, no event
    popup->addRow("Zenith");
    EXPECT_EQ(popup->listIndex(), 2);
    popup->setListIndex(-1);
    EXPECT_EQ(changes, (QList<int>{2, -1}));
    EXPECT_EQ(popup->listCount(), 4);
    EXPECT_EQ(popup->list(3), "Zenith");
}

TEST_F(ControlsTest, PopupChangeFiresForUserSelection) {
    PopupMenu* popup = window.popup("customer");
    popup->addRow("Acme");
    // Build selected row 0, so one press of Down lands on row 1, the row just added.
    QTest::keyClick(popup, Qt::Key_Down);
    EXPECT_EQ(popup->text(), "Acme");
    EXPECT_EQ(changes, QList<int>{1});
}

// With a limit of 5, typing stops at "abcde". Two Backspaces leave "abc", which has room for two
// characters, so the paste of "12345" is cut to "12" rather than refused as a whole.
TEST_F(ControlsTest, LimitTextLimitsTypingAndPasteButNotCode) {
    EditField* field = window.edit("txtDescription");
    QTest::keyClicks(field, "abcdefgh");
    EXPECT_EQ(field->text(), "abcde");

    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    QApplication::clipboard()->setText("12345");
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "abc12");

    // Text set by code may exceed the limit and is not cut afterwards. The field then refuses
    // further typing, but it keeps the 28 characters it has.
    field->setText("a much longer text than five");
    EXPECT_EQ(field->text(), "a much longer text than five");
    QTest::keyClicks(field, "z");
    EXPECT_EQ(field->text(), "a much longer text than five");
    QTest::keyClick(field, Qt::Key_Backspace);  // shortening still works
    EXPECT_EQ(field->text(), "a much longer text than fiv");
}

// Each typed character raises its own event, so "ab" counts 2, while replacing the whole text by
// code counts as one more.
TEST_F(ControlsTest, TextChangeFiresForTypedAndSetText) {
    EditField* field = window.edit("txtDescription");
    QTest::keyClicks(field, "ab");
    EXPECT_EQ(textChanges, 2);
    field->setText("new");
    EXPECT_EQ(textChanges, 3);
    field->setText("new");  // unchanged text is no change
    EXPECT_EQ(textChanges, 3);
}

TEST_F(ControlsTest, ABackColourDoesNotMakeADisabledFieldLookEnabled) {
    EditField* field = window.edit("txtDescription");
    // The disabled colour is taken before setBackColor, since afterwards there would be nothing
    // untouched to compare with.
    const QColor disabled = field->palette().color(QPalette::Disabled, QPalette::Base);
    field->setBackColor(Qt::white);
    field->setEnabled(false);
    EXPECT_EQ(field->palette().color(QPalette::Disabled, QPalette::Base), disabled);
    EXPECT_EQ(field->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(field->backColor(), QColor(Qt::white));
}

// Discarding "x" leaves "ab" with the caret at the end. Left moves it between the two letters, so
// Backspace removes "a" and leaves "b". Keys without a printable character reach the handler as
// control codes, here 28, 8 and 13.
TEST_F(ControlsTest, KeyDownSeesEachKeyAndTrueDiscardsIt) {
    EditField* field = window.edit("txtDescription");
    QTest::keyClicks(field, "axb");
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), "b");
    EXPECT_EQ(keys, (QStringList{"a", "x", "b", QChar(28), QChar(8), QChar(13)}));
}

struct NumericCase {
    const char* typed;
    const char* expected;
};

// The filter judges one key at a time and not the number as a whole. "-3" loses its sign and
// "1,000" its comma, yet "1.2.3" passes unchanged because each of its characters is allowed.
TEST_F(ControlsTest, NumericFieldLetsThroughOnlyDigitsPointAndEditingKeys) {
    const NumericCase cases[] = {
        {"12.50", "12.50"}, {"1a5", "15"}, {"-3", "3"}, {"1,000", "1000"}, {"+2 e", "2"}, {"1.2.3", "1.2.3"},
    };
    EditField* field = window.edit("txtRate");
    for (const NumericCase& c : cases) {
        field->setText("");
        QTest::keyClicks(field, c.typed);
        EXPECT_EQ(field->text(), c.expected) << c.typed;
    }
}

// Had Left or Home moved the caret, the "3" would not land at the end; had Home and Delete both
// worked, the "1" would be gone. The result "123" shows that all three were ignored.
TEST_F(ControlsTest, NumericFieldIgnoresArrowsAndForwardDeleteButNotBackspace) {
    EditField* field = window.edit("txtRate");
    QTest::keyClicks(field, "12");
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, "3");
    EXPECT_EQ(field->text(), "123");
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "12");
    EXPECT_TRUE(NumericEdit::acceptsKey(QString(QChar(9))));
    EXPECT_TRUE(NumericEdit::acceptsKey(QString(QChar(3))));
    EXPECT_FALSE(NumericEdit::acceptsKey(QString(QChar(29))));
}

TEST_F(ControlsTest, NumericFieldDoesNotFilterPastedOrSetText) {
    EditField* field = window.edit("txtRate");
    field->setText("-4,5");
    EXPECT_EQ(field->text(), "-4,5");
    field->setText("");
    QApplication::clipboard()->setText("-7x");
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "-7x");
}

TEST_F(ControlsTest, CheckBoxActionOnlyOnUserClick) {
    CheckBox* box = window.check("invoiceItem");
    // Both calls really change the value, and they end at false, so the later click must turn the
    // box on.
    box->setValue(true);
    box->setValue(false);
    EXPECT_EQ(actions, 0);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(box->value());
}

TEST_F(ControlsTest, LittleArrowsRaiseUpAndDown) {
    LittleArrows* pair = window.arrows("invoiceNavigate");
    // The two buttons are found by their object names, so renaming them inside LittleArrows makes
    // findChild return null here.
    QTest::mouseClick(pair->findChild<QToolButton*>("up"), Qt::LeftButton);
    QTest::mouseClick(pair->findChild<QToolButton*>("down"), Qt::LeftButton);
    EXPECT_EQ(arrows, (QStringList{"up", "down"}));
}

TEST_F(ControlsTest, CanvasDrawsItsBackdropThenWhatItsPaintHandlerDraws) {
    Canvas* canvas = window.canvas("logo");
    QPixmap backdrop(40, 40);
    backdrop.fill(Qt::blue);
    canvas->setBackdrop(backdrop);
    // Grabbing renders the widget without showing it. Point (5, 5) lies inside the handler's
    // square and (30, 30) outside it, so red at the first proves that the handler paints over the
    // backdrop.
    const QImage shot = canvas->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(Qt::red));
    EXPECT_EQ(QColor(shot.pixel(30, 30)), QColor(Qt::blue));
    QTest::mouseClick(canvas, Qt::LeftButton);
    EXPECT_EQ(arrows, QStringList{"logo"});
}

}  // namespace
