// A handler that fails ends its operation with the unexpected-error text, and the window
// goes on working, whichever control raised the event.
#include "TestEnvironment.h"
#include "Waits.h"
#include "platform/ErrorGuard.h"
#include "platform/controls/ControlWindow.h"
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform;
using testing_support::recorder;

namespace {

const ControlRow kControlErrorsRows[] = {
    {.name = "btnFail", .kind = ControlKind::PushButton, .left = 10, .top = 10, .width = 80, .height = 22,
     .text = "Fail", .events = {{{EventKind::Action, "btnFail_Action"}}}},
    {.name = "btnCount", .kind = ControlKind::PushButton, .left = 100, .top = 10, .width = 80, .height = 22,
     .text = "Count", .events = {{{EventKind::Action, "btnCount_Action"}}}},
    {.name = "customer", .kind = ControlKind::PopupMenu, .left = 10, .top = 40, .width = 145, .height = 20,
     .text = "Select...\rAcme\rBolt", .events = {{{EventKind::Change, "customer_Change"}}}},
    {.name = "txtCode", .kind = ControlKind::EditField, .left = 10, .top = 70, .width = 100, .height = 22,
     .events = {{{EventKind::TextChange, "txtCode_TextChange"}}}},
};

class ControlErrors : public ::testing::Test {
protected:
    ControlErrors() : window("Errors", 200, 100) {
        window.on("btnFail_Action", [this] {
            steps << "fail";
            // Selecting by code runs the pop-up's Change at once; its failure is reported there.
            window.popup("customer")->setListIndex(2);
            steps << "after the pop-up";
        });
        window.on("btnCount_Action", [this] { steps << "count"; });
        window.on("customer_Change", [this] {
            steps << "change";
            throw std::runtime_error("no such row");
        });
        window.on("txtCode_TextChange", [this] {
            steps << "text";
            throw std::runtime_error("lookup failed");
        });
        window.build(kControlErrorsRows);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, testing_support::kEventWaitMs));
    }
    ControlWindow window;
    QStringList steps;
};

TEST_F(ControlErrors, AHandlerFailingInsideAnotherIsReportedOnceAndTheWindowGoesOn) {
    QTest::mouseClick(window.button("btnFail"), Qt::LeftButton);
    EXPECT_EQ(steps, QStringList({"fail", "change", "after the pop-up"}));
    EXPECT_EQ(recorder().shown, QStringList{QString::fromUtf8(kUnexpectedErrorText)});

    QTest::mouseClick(window.button("btnCount"), Qt::LeftButton);
    QTest::mouseClick(window.button("btnFail"), Qt::LeftButton);
    // The pop-up already shows row 2, so this time no Change runs.
    EXPECT_EQ(steps, QStringList({"fail", "change", "after the pop-up", "count", "fail", "after the pop-up"}));
    EXPECT_EQ(recorder().shown.size(), 1);
}

TEST_F(ControlErrors, NoFailureLeavesTheHandlerCallEvenOutsideAnyEvent) {
    // Called from code, not from an event: only the handler call itself can stop the failure.
    EXPECT_NO_THROW(window.popup("customer")->setListIndex(1));
    EXPECT_NO_THROW(window.edit("txtCode")->setText("x"));
    EXPECT_EQ(steps, QStringList({"change", "text"}));
    EXPECT_EQ(recorder().shown.size(), 2);
}

TEST_F(ControlErrors, TypedTextWhoseHandlerFailsShowsTheTextForEachKey) {
    window.edit("txtCode")->setFocus();
    QTest::keyClicks(window.edit("txtCode"), "ab");
    EXPECT_EQ(window.edit("txtCode")->text(), "ab");
    EXPECT_EQ(steps, QStringList({"text", "text"}));
    EXPECT_EQ(recorder().shown.size(), 2);
}

}  // namespace
