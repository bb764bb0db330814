// Building windows from control tables, keyboard defaults, tab pages, centring, single instances.
#include "Waits.h"
#include "platform/controls/ControlWindow.h"
#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A tab panel over the window with a group box on its second page, as the main window has.
const ControlRow kControlWindowRows[] = {
    {.name = "TabSelect", .kind = ControlKind::TabPanel, .left = 20, .top = 14, .width = 695, .height = 616,
     .text = "Estimate\rInvoice", .props = {.textSize = 10}, .events = {{{EventKind::Change, "TabSelect_Change"}}}},
    {.name = "estimateCode", .kind = ControlKind::EditField, .parent = "TabSelect", .page = 0, .left = 47,
     .top = 221, .width = 110, .height = 22, .events = {{{EventKind::Open, "estimateCode_Open"}}}},
    {.name = "estimateAdd", .kind = ControlKind::PushButton, .parent = "TabSelect", .page = 0, .left = 572,
     .top = 221, .width = 115, .height = 21, .text = "Add Item", .props = {.isDefault = true},
     .events = {{{EventKind::Action, "estimateAdd_Action"}}}},
    {.name = "estimateCancel", .kind = ControlKind::PushButton, .parent = "TabSelect", .page = 0, .left = 572,
     .top = 254, .width = 115, .height = 20, .text = "Cancel", .props = {.isCancel = true},
     .events = {{{EventKind::Action, "estimateCancel_Action"}}}},
    {.name = "GroupBox1", .kind = ControlKind::GroupBox, .parent = "TabSelect", .page = 1, .left = 38, .top = 60,
     .width = 659, .height = 552, .text = "Invoice Data"},
    {.name = "txtCode", .kind = ControlKind::EditField, .parent = "GroupBox1", .left = 47, .top = 221,
     .width = 110, .height = 22},
    {.name = "StaticText8", .kind = ControlKind::Label, .parent = "GroupBox1", .left = 48, .top = 90, .width = 60,
     .height = 20, .text = "Invoice #:", .props = {.bold = true}},
    {.name = "txtPO", .kind = ControlKind::EditField, .parent = "GroupBox1", .left = 290, .top = 221, .width = 76,
     .height = 22},
    {.name = "invoiceAddItem", .kind = ControlKind::PushButton, .parent = "GroupBox1", .left = 572, .top = 221,
     .width = 115, .height = 21, .text = "Add Item", .props = {.isDefault = true},
     .events = {{{EventKind::Action, "invoiceAddItem_Action"}}}},
    {.name = "invoiceList", .kind = ControlKind::Listbox, .parent = "GroupBox1", .left = 48, .top = 358,
     .width = 639, .height = 168, .text = "a\tb", .events = {{{EventKind::Open, "invoiceList_Open"}}}},
    {.name = "BevelButton22", .kind = ControlKind::BevelButton, .parent = "TabSelect", .page = 1, .left = 63,
     .top = 93, .width = 82, .height = 105, .text = "Inventory Movement",
     .props = {.textSize = 10, .icon = "reporticon", .captionPlacement = 4}},
};

// Handlers are registered before build() because building raises the Open events. They write to
// members declared after the window, which exist by then: the constructor's body runs once all
// members are set up.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() : window("Main", 735, 650) {
        window.on("estimateCode_Open", [this] {
            opened << "estimateCode";
            // estimateCode is second in the table and invoiceList tenth, so finding the list from
            // here shows that Open waits until the later controls are made.
            listExistedAtOpen = window.control("invoiceList") != nullptr;
        });
        window.on("invoiceList_Open", [this] { opened << "invoiceList"; });
        window.on("estimateAdd_Action", [this] { pressed << "estimateAdd"; });
        window.on("estimateCancel_Action", [this] { pressed << "estimateCancel"; });
        window.on("invoiceAddItem_Action", [this] { pressed << "invoiceAddItem"; });
        // Reads the panel's value inside the handler, so the new page must already be in place
        // when Change runs.
        window.on("TabSelect_Change", [this] { tabChanges << window.tabPanel("TabSelect")->value(); });
        window.build(kControlWindowRows);
    }
    // Walks up through pages and group boxes to the content area, which makes positions of nested
    // controls comparable with the table's, given in window coordinates.
    QPoint windowPosition(const QString& name) const { return window.control(name)->mapTo(window.content(), QPoint()); }

    ControlWindow window;
    QStringList opened;
    bool listExistedAtOpen = false;
    QStringList pressed;
    QList<int> tabChanges;
};

// The table gives window coordinates whatever the parent, while Qt places a child relative to its
// parent. txtCode at 47, 221 inside a box at 38, 60 therefore sits at 9, 161 in that box.
TEST_F(WindowTest, BuildKeepsWindowCoordinatesInGroupBoxesAndTabPages) {
    EXPECT_EQ(window.control("GroupBox1")->pos(), QPoint(38, 60));  // tab pages cover the window
    EXPECT_EQ(window.control("txtCode")->pos(), QPoint(47 - 38, 221 - 60));
    EXPECT_EQ(window.control("txtCode")->parentWidget(), window.control("GroupBox1"));
    for (const char* name : {"txtCode", "StaticText8", "invoiceList", "estimateAdd", "BevelButton22"}) {
        const ControlRow* row = window.rowOf(name);
        EXPECT_EQ(window.control(name)->geometry().size(), QSize(row->width, row->height)) << name;
        EXPECT_EQ(windowPosition(name), QPoint(row->left, row->top)) << name;
    }
    EXPECT_EQ(window.controlNames().first(), "TabSelect");
    // As many names as table rows: no control is dropped, and the pages or other inner widgets do
    // not appear among them.
    EXPECT_EQ(window.controlNames().size(), static_cast<int>(std::size(kControlWindowRows)));
}

TEST_F(WindowTest, BuildAppliesNamesFontsAndCaptions) {
    EXPECT_EQ(window.label("StaticText8")->text(), "Invoice #:");
    EXPECT_TRUE(window.label("StaticText8")->font().bold());
    // txtPO gives no text size and gets 12 pixels; BevelButton22 asks for 10 in its row.
    EXPECT_EQ(window.edit("txtPO")->font().pixelSize(), 12);
    EXPECT_EQ(window.bevel("BevelButton22")->font().pixelSize(), 10);
    EXPECT_EQ(window.button("invoiceAddItem")->caption(), "Add Item");
    EXPECT_EQ(window.tabPanel("TabSelect")->tabBar()->tabText(1), "Invoice");
    EXPECT_EQ(window.edit("txtPO")->objectName(), "txtPO");
    // An unknown name gives null from control(), whereas a typed getter throws when the control is
    // of another kind, as here for a label asked for as an edit field.
    EXPECT_EQ(window.control("nothing"), nullptr);
    EXPECT_THROW(window.edit("StaticText8"), std::runtime_error);
}

// The bold caption may shrink to fit its 60 pixels, but not below 8, where it would be hard to
// read. A caption with room to spare keeps its 12.
TEST_F(WindowTest, CaptionsAreNeverClipped) {
    const Label* label = window.label("StaticText8");
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    EXPECT_GE(label->font().pixelSize(), 8);
    const PushButton* button = window.button("estimateCancel");
    EXPECT_EQ(button->font().pixelSize(), 12);  // fits as it is
    EXPECT_LT(button->fontMetrics().horizontalAdvance(button->caption()), button->width());
}

// A total set by code that is wider than its label shrinks like a caption: cut, it would read as
// another figure. A shorter text then shows in the table's font again.
TEST_F(WindowTest, TextsSetLaterShrinkRatherThanCutAndGrowBackWhenShorter) {
    Label* label = window.label("StaticText8");  // 60 wide, bold at 12 pixels
    label->setText("103,703.49");
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    EXPECT_LT(label->font().pixelSize(), 12);
    // Shrinking changes the size alone; the weight from the table stays.
    EXPECT_TRUE(label->font().bold());
    label->setText("0.00");
    EXPECT_EQ(label->font().pixelSize(), 12);
}

TEST_F(WindowTest, OpenHandlersRunInTableOrderAfterAllControlsExist) {
    EXPECT_EQ(opened, (QStringList{"estimateCode", "invoiceList"}));
    EXPECT_TRUE(listExistedAtOpen);
    EXPECT_TRUE(tabChanges.isEmpty());  // building raises nothing but Open
}

TEST_F(WindowTest, FocusFollowsTableOrder) {
    // The fields lie on the second page, and a control on a hidden page cannot take the focus.
    window.tabPanel("TabSelect")->setValue(1);
    showInFront(&window);
    // Keyboard focus is given only in an active window, so the test stops here if the window does
    // not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testing_support::kEventWaitMs));
    window.control("txtCode")->setFocus();
    // StaticText8 stands between the two fields in the table, but a label takes no focus and Tab
    // passes it by.
    QTest::keyClick(window.control("txtCode"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.control("txtPO"));
    QTest::keyClick(window.control("txtPO"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.control("invoiceAddItem"));
}

TEST_F(WindowTest, TabPanelShowsOnlyThePageInFrontAndReportsChange) {
    TabPanel* panel = window.tabPanel("TabSelect");
    EXPECT_EQ(panel->value(), 0);
    // isVisibleTo tells whether a control would show if the window did, so the pages can be
    // checked without showing the window.
    EXPECT_TRUE(window.control("estimateCode")->isVisibleTo(&window));
    EXPECT_FALSE(window.control("txtCode")->isVisibleTo(&window));
    panel->setValue(1);
    EXPECT_FALSE(window.control("estimateCode")->isVisibleTo(&window));
    EXPECT_TRUE(window.control("txtCode")->isVisibleTo(&window));
    EXPECT_EQ(tabChanges, QList<int>{1});
    EXPECT_EQ(panel->geometry(), window.content()->rect());
}

// Both pages have a default button, so the page in front must decide which one Return presses.
// Keys are sent straight to a field, which needs no active window, and have to find their way from
// there to the button.
TEST_F(WindowTest, ReturnAndEscapePressTheButtonsOfThePageInFront) {
    QTest::keyClick(window.control("estimateCode"), Qt::Key_Return);
    QTest::keyClick(window.control("estimateCode"), Qt::Key_Escape);
    EXPECT_EQ(pressed, (QStringList{"estimateAdd", "estimateCancel"}));

    pressed.clear();
    window.tabPanel("TabSelect")->setValue(1);
    // Key_Enter is the keypad's key and Key_Return the main one; both press the default button.
    QTest::keyClick(window.control("txtCode"), Qt::Key_Enter);
    QTest::keyClick(window.control("txtCode"), Qt::Key_Escape);  // no cancel button on this page
    EXPECT_EQ(pressed, QStringList{"invoiceAddItem"});
}

TEST_F(WindowTest, ReturnIgnoresHiddenOrDisabledDefaultButtons) {
    window.tabPanel("TabSelect")->setValue(1);
    window.button("invoiceAddItem")->setEnabled(false);
    QTest::keyClick(window.control("txtPO"), Qt::Key_Return);
    // Enabled again before it is hidden, so that each condition is tried alone: first visible but
    // disabled, then enabled but hidden.
    window.button("invoiceAddItem")->setEnabled(true);
    window.button("invoiceAddItem")->hide();
    QTest::keyClick(window.control("txtPO"), Qt::Key_Return);
    EXPECT_TRUE(pressed.isEmpty());
    // estimateAdd is a default button too and still enabled, but its page is at the back, so it
    // must not step in.
    EXPECT_EQ(window.defaultButtonInFront(), nullptr);
}

TEST_F(WindowTest, HandlersAreLookedUpWhenTheEventFires) {
    window.tabPanel("TabSelect")->setValue(1);
    PushButton* add = window.button("invoiceAddItem");
    // Replaces the handler after the button was built. The button must go by the handler's name at
    // each press and not hold on to the function it had at first.
    window.on("invoiceAddItem_Action", [this] { pressed << "replaced"; });
    add->push();
    EXPECT_EQ(pressed, QStringList{"replaced"});
    EXPECT_FALSE(window.hasHandler("PushButton8_Action"));
}

TEST_F(WindowTest, BevelButtonShowsItsPictureAndWholeCaption) {
    EXPECT_TRUE(window.bevel("BevelButton22")->icon().isNull());  // no provider when built
    // The provider is shared by all windows. It is taken away again before the checks, so other
    // tests do not meet it, and the button must keep the picture it was given.
    setPictureProvider([](const QString& name) {
        QPixmap picture(name == "reporticon" ? QSize(48, 48) : QSize());
        // A new pixmap's contents are undefined until filled.
        picture.fill(Qt::darkBlue);
        return picture;
    });
    BevelButton* bevel = window.bevel("BevelButton22");
    bevel->setIconPicture("reporticon");
    setPictureProvider(nullptr);
    EXPECT_FALSE(bevel->icon().isNull());
    EXPECT_EQ(bevel->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // The area starts below the 48-pixel picture and leaves 2 pixels at each side of the 82-wide
    // button. boundingRect returns more than the area it is given when the wrapped text needs
    // more, so the two checks catch a word too wide or a line too many.
    const QRect caption = bevel->fontMetrics().boundingRect(QRect(2, 54, 78, 49), Qt::AlignHCenter | Qt::TextWordWrap,
                                                            bevel->text());
    EXPECT_LE(caption.width(), 78);
    EXPECT_LE(caption.bottom(), bevel->height());
}

// estCode has no parent in the table but lies within the frame's area. Qt stacks a later sibling
// on top, so without a correction the frame, made second, would cover the field and take its
// clicks.
TEST(ControlWindowFrames, FrameMadeAfterAControlInsideItDoesNotCoverIt) {
    static const ControlRow rows[] = {
        {.name = "estCode", .kind = ControlKind::EditField, .left = 47, .top = 221, .width = 110, .height = 22},
        {.name = "GroupBox2", .kind = ControlKind::GroupBox, .left = 38, .top = 60, .width = 659, .height = 552,
         .text = "Estimate Data"},
        {.name = "estPO", .kind = ControlKind::EditField, .parent = "GroupBox2", .left = 290, .top = 221,
         .width = 76, .height = 22},
    };
    ControlWindow window("Frames", 735, 650);
    window.build(rows);
    for (const char* name : {"estCode", "estPO"}) {
        const QWidget* field = window.control(name);
        const QPoint centre = field->mapTo(window.content(), field->rect().center());
        // childAt gives the topmost widget at a point, the one a click there would reach.
        EXPECT_EQ(window.content()->childAt(centre), field) << name;
    }
}

// (1024 - 425) / 2 is 299.5 and becomes 299. Halves are cut towards zero, not rounded down: (800 -
// 1001) / 2 is -100.5 and becomes -100, and (600 - 601) / 2 becomes 0. A window larger than the
// screen may thus start off its left edge.
TEST(ControlWindowCentring, LeftAndTopAreTruncatedHalves) {
    struct Case {
        QSize screen, window;
        QPoint expected;
    };
    const Case cases[] = {
        {{1024, 768}, {425, 601}, {299, 83}},
        {{1024, 768}, {735, 650}, {144, 59}},
        {{800, 600}, {800, 600}, {0, 0}},
        {{800, 600}, {1001, 601}, {-100, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(ControlWindow::centredPosition(c.screen, c.window), c.expected);
}

// Window-manager close requests are spontaneous events, which a headless test cannot raise.
TEST(ControlWindowClose, WithoutCloseBoxCodeStillCloses) {
    ControlWindow window("Licence", 200, 100);
    // Takes the close box from the user only; close() called from code must still be accepted and
    // hide the window.
    window.setCloseBox(false);
    window.show();
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}

// The first pair is what the window is told, the second what its flags must then offer.
struct FlagsCase {
    bool closeBox, resizable;
    bool offersClose, offersMaximise;
};

// GoogleTest finds this by the argument's type and uses it to name the case in a failure; without
// it the struct would print as raw bytes.
void PrintTo(const FlagsCase& c, std::ostream* out) { *out << "close box " << c.closeBox << ", resizable " << c.resizable; }

class ControlWindowFlags : public ::testing::TestWithParam<FlagsCase> {};

TEST_P(ControlWindowFlags, OfferTheWindowManagerOnlyWhatTheWindowAllows) {
    // Qt hides a shown window when its flags change, so both orders are tried: flags set before
    // showing, and on a window already on screen.
    for (bool shownFirst : {false, true}) {
        ControlWindow window("Licence", 200, 100);
        if (shownFirst) window.show();
        window.setCloseBox(GetParam().closeBox);
        window.setResizable(GetParam().resizable);
        const Qt::WindowFlags flags = window.windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), GetParam().offersClose) << shownFirst;
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), GetParam().offersMaximise) << shownFirst;
        // Minimising and the title bar stay in every case. Asking for single hints must not lose
        // the others.
        EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint) && flags.testFlag(Qt::WindowTitleHint));
        EXPECT_EQ(window.isVisible(), shownFirst);  // new flags do not hide a shown window
    }
}

// The four combinations of both switches, which shows that neither affects the other's flag.
INSTANTIATE_TEST_SUITE_P(Windows, ControlWindowFlags,
                         ::testing::Values(FlagsCase{true, false, true, false}, FlagsCase{false, false, false, false},
                                           FlagsCase{true, true, true, true}, FlagsCase{false, true, false, true}));

// A label lies over the left of a field, as on the first-run form; clicks go where a person
// would send them, through the window.
TEST(ControlWindowLabels, TakeNoClickFromTheControlUnderThemButKeepTheirOwn) {
    static const ControlRow rows[] = {
        {.name = "txtRate", .kind = ControlKind::EditField, .left = 176, .top = 60, .width = 91, .height = 22},
        {.name = "txtProjectNumber", .kind = ControlKind::EditField, .left = 176, .top = 20, .width = 91, .height = 22},
        {.name = "StaticText22", .kind = ControlKind::Label, .left = 18, .top = 20, .width = 167, .height = 16,
         .text = "Project Numbers start at:"},
        {.name = "txtLink", .kind = ControlKind::Label, .left = 18, .top = 60, .width = 100, .height = 16,
         .text = "Open", .events = {{{EventKind::MouseDown, "txtLink_MouseDown"}}}},
    };
    ControlWindow window("Labels", 300, 100);
    int linkClicks = 0;
    window.on("txtLink_MouseDown", [&linkClicks] { ++linkClicks; return true; });
    window.build(rows);
    showInFront(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testing_support::kEventWaitMs));

    // Puts the focus elsewhere first, so that the field can have it later only through the click.
    window.control("txtRate")->setFocus();
    QWidget* field = window.control("txtProjectNumber");
    // The point 4, 11 in the field is 180, 31 in the table's coordinates, inside the label's 18 to
    // 185 and 20 to 36. Sent to the window, the click is routed by Qt to the widget it finds
    // there; sent to the field itself, it would bypass the label.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, field->mapTo(&window, QPoint(4, 11)));
    EXPECT_TRUE(field->hasFocus());
    QWidget* link = window.control("txtLink");
    // This label has a MouseDown handler, so it must not let clicks through as the first one does.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, link->mapTo(&window, QPoint(4, 8)));
    EXPECT_EQ(linkClicks, 1);
}

TEST(ShowInFront, ASecondaryWindowOpensCentredOverTheWindowInFrontAndStaysAboveIt) {
    ControlWindow opener("Main", 500, 400);
    opener.move(40, 30);
    showInFront(&opener);
    // The opener has to be active before the next window is shown, as it is the window in front
    // that the new one is placed over.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opener, testing_support::kEventWaitMs));

    ControlWindow confirm("Please confirm...", 375, 85);
    showInFront(&confirm);
    // A window has no native handle until it is created for showing; the next line needs one.
    ASSERT_NE(confirm.windowHandle(), nullptr);
    EXPECT_EQ(confirm.windowHandle()->transientParent(), opener.windowHandle());
    // Compares the centres of the frames, title bars included. Halving odd sizes may put them one
    // pixel apart.
    const QPoint offset = confirm.frameGeometry().center() - opener.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 1) << offset.x() << "," << offset.y();

    // Shown again, it stays where the user left it.
    confirm.move(7, 9);
    showInFront(&confirm);
    EXPECT_EQ(confirm.pos(), QPoint(7, 9));
}

// A window that has chosen its place is neither centred over the active one nor tied to it, unlike
// the confirmation above.
TEST(ShowInFront, AWindowThatPlacedItselfKeepsItsPlaceAndStandsAlone) {
    ControlWindow opener("Main", 500, 400);
    showInFront(&opener);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opener, testing_support::kEventWaitMs));

    ControlWindow licence("License Agreement", 425, 601);
    licence.centerOnMainScreen();
    const QPoint centred = licence.pos();
    showInFront(&licence);
    EXPECT_EQ(licence.pos(), centred);
    EXPECT_EQ(licence.windowHandle()->transientParent(), nullptr);
}

TEST(ControlWindowSize, FixedUnlessMadeResizable) {
    ControlWindow window("Report", 200, 100);
    window.show();
    const QSize fixed = window.size();
    // Asks for 50 by 40 more and must be refused; the same request is granted once the window is
    // resizable.
    window.resize(fixed + QSize(50, 40));
    EXPECT_EQ(window.size(), fixed);

    window.setResizable(true);
    window.resize(fixed + QSize(50, 40));
    EXPECT_EQ(window.size(), fixed + QSize(50, 40));
    // The content area keeps its 200 by 100 while the window grows around it, so the controls'
    // coordinates still hold.
    EXPECT_EQ(window.content()->size(), QSize(200, 100));
}

// Counts how many were made. The count lasts for the whole process and is not reset, so the test
// that expects 0 has to run before another one makes such a window.
class SolitaryWindow : public ControlWindow {
public:
    SolitaryWindow() : ControlWindow("Solitary", 100, 100) { ++created; }
    static inline int created = 0;
};

TEST(SingleWindowTest, OneInstanceUntilClosed) {
    // Asking for the window, or closing it when there is none, must not create one; get() does
    // that.
    EXPECT_EQ(SingleWindow<SolitaryWindow>::ifOpen(), nullptr);
    SingleWindow<SolitaryWindow>::closeIfOpen();
    EXPECT_EQ(SolitaryWindow::created, 0);
    SolitaryWindow* first = SingleWindow<SolitaryWindow>::get();
    showInFront(first);
    EXPECT_EQ(SingleWindow<SolitaryWindow>::get(), first);
    EXPECT_EQ(SolitaryWindow::created, 1);
    SingleWindow<SolitaryWindow>::closeIfOpen();
    // A closed window is deleted later, through a posted event. Sending those events by hand
    // carries out the deletion without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SingleWindow<SolitaryWindow>::ifOpen(), nullptr);
    SingleWindow<SolitaryWindow>::get();
    EXPECT_EQ(SolitaryWindow::created, 2);
}

// Between closing and deletion the old window still exists beside the new one. Its late deletion
// must not make SingleWindow forget the new window or take it down.
TEST(SingleWindowTest, WindowOpenedRightAfterClosingIsANewOneThatStays) {
    QPointer<SolitaryWindow> closed = SingleWindow<SolitaryWindow>::get();
    showInFront(closed);
    SingleWindow<SolitaryWindow>::closeIfOpen();
    // Null at once, although the closed object has not been deleted yet.
    EXPECT_EQ(SingleWindow<SolitaryWindow>::ifOpen(), nullptr);
    QPointer<SolitaryWindow> reopened = SingleWindow<SolitaryWindow>::get();
    showInFront(reopened);
    // The old window is still alive here, so the two pointers differ because there are two
    // windows, not because one has become null.
    EXPECT_NE(reopened, closed);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A QPointer turns null when its object is destroyed, which shows that the old window is gone.
    // The ASSERT on the next line guards the calls through the new one.
    EXPECT_TRUE(closed.isNull());
    ASSERT_FALSE(reopened.isNull());
    EXPECT_TRUE(reopened->isVisible());
    EXPECT_EQ(SingleWindow<SolitaryWindow>::ifOpen(), reopened);
}

}  // namespace
