// Radio buttons in one frame form a group: one chosen at most, Action on a click only, and
// code can leave none chosen.
#include "platform/controls/ControlWindow.h"
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Builds a window from a table of rows, then moves the choice between two radio buttons by mouse
// and by code, each step starting from the choice the last one left. Both buttons name the same
// parent, and the Action handlers write to a shared list that shows which ran and in what order.
const ControlRow kRadioButtonsRows[] = {
    {.name = "GroupBox1", .kind = ControlKind::GroupBox, .left = 10, .top = 10, .width = 200, .height = 100,
     .text = "Payment Info"},
    {.name = "cashButton", .kind = ControlKind::RadioButton, .parent = "GroupBox1", .left = 20, .top = 30,
     .width = 80, .height = 20, .text = "Cash", .events = {{{EventKind::Action, "cashButton_Action"}}}},
    {.name = "checkButton", .kind = ControlKind::RadioButton, .parent = "GroupBox1", .left = 20, .top = 60,
     .width = 80, .height = 20, .text = "Check", .events = {{{EventKind::Action, "checkButton_Action"}}}},
};

TEST(RadioButtons, OneIsChosenAtMostAndCodeCanChooseNone) {
    ControlWindow window("Radio", 220, 120);
    QStringList actions;
    window.on("cashButton_Action", [&] { actions << "cash"; });
    window.on("checkButton_Action", [&] { actions << "check"; });
    window.build(kRadioButtonsRows);
    RadioButton* cash = window.radio("cashButton");
    RadioButton* check = window.radio("checkButton");

    // The clicks land 5 pixels from the left edge at mid height, not at the centre mouseClick
    // takes by default. The exact list also proves that losing the choice raises no Action for
    // cash.
    QTest::mouseClick(cash, Qt::LeftButton, {}, QPoint(5, cash->height() / 2));
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
    EXPECT_FALSE(cash->value());
    EXPECT_TRUE(check->value());
    EXPECT_EQ(actions, (QStringList{"cash", "check"}));

    // Cash is already off, so this leaves neither chosen.
    check->setValue(false);
    EXPECT_FALSE(check->value());
    cash->setValue(true);
    EXPECT_TRUE(cash->value());
    EXPECT_EQ(actions.size(), 2) << "code raises no Action";

    // Cash was chosen by code, so only the group itself can clear it here.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
    EXPECT_FALSE(cash->value()) << "the group is exclusive again after code chose none";
}

}  // namespace
