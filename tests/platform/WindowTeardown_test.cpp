// A window that is going runs none of its handlers: neither its controls' nor its menu
// enable handler, however it goes and wherever the focus was.
#include "TestEnvironment.h"
#include "Waits.h"
#include "platform/controls/ControlWindow.h"
#include "platform/menus/MenuRouter.h"
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The second field gives the focus somewhere to go when txtRate loses it, and its handler would
// tell.
const ControlRow kWindowTeardownRows[] = {
    {.name = "txtRate", .kind = ControlKind::EditField, .left = 10, .top = 10, .width = 90, .height = 22,
     .events = {{{EventKind::LostFocus, "txtRate_LostFocus"}, {EventKind::GotFocus, "txtRate_GotFocus"}}}},
    {.name = "txtCode", .kind = ControlKind::EditField, .left = 10, .top = 40, .width = 90, .height = 22,
     .events = {{{EventKind::GotFocus, "txtCode_GotFocus"}}}},
};

const MenuItemDefinition kMenu[] = {
    {"FileMenu", nullptr, MenuItemKind::Title, "File", "", false},
    {"closeWindow", "FileMenu", MenuItemKind::Command, "Close", "Cmd+W", true},
};

// Handlers that use the window's own members, as every real window's do.
class RateWindow : public ControlWindow {
public:
    RateWindow() : ControlWindow("Rate", 120, 80) {
        on("txtRate_LostFocus", [this] { heard("lost focus"); });
        on("txtRate_GotFocus", [this] { heard("got focus"); });
        on("txtCode_GotFocus", [this] { heard("got focus"); });
        MenuRouter::instance().setEnableHandler(this, [this] { heard("enable"); });
        build(kWindowTeardownRows);
    }
    // This body runs before the members and the base class are destroyed, so whatever a handler
    // does from here on counts as heard while going.
    ~RateWindow() override { going = true; }

    // Static, as the test reads them after the window is gone; the fixture clears them for each
    // test.
    static inline bool going = false;
    static inline QStringList heardWhileGoing;

private:
    // The static list is written first; the member list stands for the state a real handler would
    // touch, which is already destroyed once ~ControlWindow runs.
    void heard(const char* what) {
        if (going) heardWhileGoing << what;
        heardSoFar << what;
    }
    QStringList heardSoFar;  // dies before ~ControlWindow runs
};

// A plain function pointer, so an ending can be a lambda only if it captures nothing.
struct Ending {
    const char* name;
    void (*end)(RateWindow* window);
};

// GoogleTest finds this by its name and prints the ending's name instead of the bytes of the
// struct.
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class WindowTeardown : public ::testing::TestWithParam<Ending> {
protected:
    WindowTeardown() {
        MenuRouter::reset();
        MenuRouter::instance().build(kMenu);
        RateWindow::going = false;
        RateWindow::heardWhileGoing.clear();
    }
    ~WindowTeardown() override { MenuRouter::reset(); }
};

TEST_P(WindowTeardown, RunsNoHandlerOnceTheWindowIsGoing) {
    auto* window = new RateWindow;
    // Without this, close() would only hide the window and the "closed" ending would never destroy
    // it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Becomes null when the window is destroyed, while the plain pointer dangles after the ending.
    QPointer<RateWindow> alive = window;
    showInFront(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, testing_support::kEventWaitMs));
    window->edit("txtRate")->setFocus();
    // The focus must really be in txtRate; otherwise the teardown would take no focus away and the
    // test could pass without trying anything.
    ASSERT_TRUE(window->edit("txtRate")->hasFocus());

    GetParam().end(window);
    // Closing and deleteLater() only post the deletion, so it is carried out here without an event
    // loop. After a plain delete the window is already gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Shows that the destructor ran, without which an empty list below would prove nothing.
    EXPECT_TRUE(alive.isNull());
    EXPECT_TRUE(RateWindow::heardWhileGoing.isEmpty()) << RateWindow::heardWhileGoing.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Endings, WindowTeardown,
                         ::testing::Values(Ending{"closed", [](RateWindow* window) { window->close(); }},
                                           Ending{"deleted", [](RateWindow* window) { delete window; }},
                                           Ending{"deleted later", [](RateWindow* window) { window->deleteLater(); }}));

}  // namespace
