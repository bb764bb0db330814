// A figure too wide for its label at the smallest size takes the room beside the label, first on
// the side its text opens towards, never over the controls beside it nor out of its frame, and
// gives the room back for a shorter figure.
#include "platform/controls/ControlWindow.h"
#include <gtest/gtest.h>

using namespace platform;

namespace {

// In a frame from x 38 to 696: a total right-aligned after its caption, as the document tabs
// have them, and in a lower row a left-aligned and a centred label either side of a button.
const ControlRow kRoomBesideRows[] = {
    {.name = "Frame", .kind = ControlKind::GroupBox, .left = 38, .top = 60, .width = 659, .height = 552,
     .text = "Data"},
    {.name = "Caption", .kind = ControlKind::Label, .parent = "Frame", .left = 504, .top = 548, .width = 60,
     .height = 20, .text = "Sub Total:"},
    {.name = "Total", .kind = ControlKind::Label, .parent = "Frame", .left = 604, .top = 548, .width = 65,
     .height = 20, .props = {.bold = true, .textAlign = 2}},
    {.name = "Note", .kind = ControlKind::Label, .parent = "Frame", .left = 100, .top = 500, .width = 65,
     .height = 20},
    {.name = "Button", .kind = ControlKind::PushButton, .parent = "Frame", .left = 250, .top = 496, .width = 60,
     .height = 28, .text = "Go"},
    {.name = "Middle", .kind = ControlKind::Label, .parent = "Frame", .left = 400, .top = 500, .width = 65,
     .height = 20, .props = {.textAlign = 1}},
};

// The room each side may reach in window x: 4 pixels clear of the caption, the button and the
// frame's edges.
constexpr int kAfterCaption = 568;
constexpr int kBeforeButton = 245;
constexpr int kAfterButton = 314;
constexpr int kFrameLeft = 42;
constexpr int kFrameRight = 692;

struct RoomCase {
    const char* what;
    const char* label;
    const char* text;
    // Where the label's left and right edges (window x) end, from the width its text needs.
    int (*left)(int needed);
    int (*right)(int needed);
};

const RoomCase kRoomCases[] = {
    {"a right-aligned total grows to the left, its right edge kept", "Total", "-999,999,999,999.99",
     [](int needed) { return 668 - needed + 1; }, [](int) { return 668; }},
    {"past the caption, it takes the frame's room on its right", "Total", "-99,999,999,999,999.99",
     [](int) { return kAfterCaption; }, [](int needed) { return kAfterCaption + needed - 1; }},
    {"a left-aligned text grows to the right up to the button", "Note", "-999,999,999,999.99",
     [](int) { return 100; }, [](int needed) { return 100 + needed - 1; }},
    {"past the button, it grows to the left", "Note", "999999999999999999999999999999",
     [](int needed) { return kBeforeButton - needed + 1; }, [](int) { return kBeforeButton; }},
    {"a centred text grows both ways alike", "Middle", "-999,999,999,999.99",
     [](int needed) { return 400 - (needed - 65 + 1) / 2; }, [](int needed) { return 464 + (needed - 65) / 2; }},
};

class RoomBeside : public ::testing::Test {
protected:
    RoomBeside() : window("Room", 735, 650) { window.build(kRoomBesideRows); }
    QRect windowPlace(const Label* label) const {
        return QRect(label->mapTo(window.content(), QPoint()), label->size());
    }
    ControlWindow window;
};

TEST_F(RoomBeside, AFigureTooWideAtTheSmallestSizeTakesTheFreeRoomBesideItsLabel) {
    for (const RoomCase& room : kRoomCases) {
        SCOPED_TRACE(room.what);
        Label* label = window.label(room.label);
        label->setText(room.text);
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_EQ(label->font().pixelSize(), 8);
        EXPECT_EQ(windowPlace(label).left(), room.left(needed));
        EXPECT_EQ(windowPlace(label).right(), room.right(needed));
        EXPECT_LE(needed, label->width());
        for (const char* other : {"Caption", "Button"})
            EXPECT_FALSE(window.control(other)->geometry().intersects(label->geometry())) << other;
        EXPECT_GE(windowPlace(label).left(), kFrameLeft);
        EXPECT_LE(windowPlace(label).right(), kFrameRight);
    }
}

TEST_F(RoomBeside, AFigureBeyondAllTheRoomKeepsToItAndAShorterOneGivesItBack) {
    Label* total = window.label("Total");
    const ControlRow* row = window.rowOf("Total");
    total->setText(QString(100, u'9'));
    EXPECT_EQ(windowPlace(total), QRect(kAfterCaption, row->top, kFrameRight - kAfterCaption + 1, row->height));

    total->setText("1,234.56");
    EXPECT_EQ(windowPlace(total), QRect(row->left, row->top, row->width, row->height));
    EXPECT_EQ(total->font().pixelSize(), 12);

    Label* middle = window.label("Middle");
    middle->setText(QString(100, u'9'));
    EXPECT_EQ(windowPlace(middle).left(), kAfterButton);
    EXPECT_EQ(windowPlace(middle).right(), kFrameRight);
}

}  // namespace
