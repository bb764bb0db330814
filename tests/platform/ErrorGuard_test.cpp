/*
 * Checks that an exception escaping from an event handler, deferred work, a control or a menu
 * choice ends in one fixed message to the user, while later work still runs. The tests provoke a
 * throw and then compare the whole list of messages the shared recorder holds, so each counts on
 * that list being empty when it starts. The parameterised suite at the end puts every listed route
 * through one check, which also looks at the log and at the order of the two.
 */
#include "platform/ErrorGuard.h"

#include "EventTrace.h"
#include "TestEnvironment.h"
#include "platform/controls/ControlWindow.h"
#include "platform/menus/MenuRouter.h"
#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform;
using testing_support::recorder;

namespace {

// Comparing the whole list with this one entry catches a message shown twice as well as one not
// shown.
const QStringList kShownOnce = {QString::fromUtf8(kUnexpectedErrorText)};

// An object whose handler throws for one event type, as a faulty window handler would.
class ThrowingObject : public QObject {
public:
    // Qt leaves the event types from QEvent::User up to applications, so these three do not clash
    // with its own.
    static inline const QEvent::Type kThrowStd = static_cast<QEvent::Type>(QEvent::User + 1);
    static inline const QEvent::Type kThrowOther = static_cast<QEvent::Type>(QEvent::User + 2);
    static inline const QEvent::Type kCount = static_cast<QEvent::Type>(QEvent::User + 3);
    int counted = 0;

    bool event(QEvent* event) override {
        if (event->type() == kThrowStd) throw std::runtime_error("handler failed");
        // An int is no std::exception, so a catch clause for that class alone would let it
        // through.
        if (event->type() == kThrowOther) throw 42;
        if (event->type() == kCount) {
            ++counted;
            // sendEvent hands this result back, which is how a test sees that the event was
            // handled.
            return true;
        }
        return QObject::event(event);
    }
};

TEST(ErrorGuard, TextIsTheSystemsOwn) {
    EXPECT_STREQ(kUnexpectedErrorText,
                 "Unexpected Error. . . Please restart Cobaltquill. If the problem persists, please "
                 "contact Marovane and inform them of the error.");
}

TEST(GuardedApplication, ShowsTheTextOnceWhenAHandlerThrowsAndCarriesOn) {
    ThrowingObject object;
    QEvent throwing(ThrowingObject::kThrowStd);
    // Delivery is synchronous, so the throw has already been caught when this returns, and the
    // event counts as not handled.
    EXPECT_FALSE(QCoreApplication::sendEvent(&object, &throwing));
    EXPECT_EQ(recorder().shown, kShownOnce);

    QEvent count(ThrowingObject::kCount);
    // The same object still takes events after its failure, and the good event adds no second
    // message.
    EXPECT_TRUE(QCoreApplication::sendEvent(&object, &count));
    EXPECT_EQ(object.counted, 1);
    EXPECT_EQ(recorder().shown, kShownOnce);
}

TEST(GuardedApplication, CatchesWhatIsNotAStandardException) {
    ThrowingObject object;
    QEvent throwing(ThrowingObject::kThrowOther);
    QCoreApplication::sendEvent(&object, &throwing);
    EXPECT_EQ(recorder().shown, kShownOnce);
}

TEST(GuardedApplication, PostedEventThatThrowsIsReportedOnce) {
    ThrowingObject object;
    // Qt owns and deletes a posted event, so it comes from new, unlike the stack events sent
    // directly.
    QCoreApplication::postEvent(&object, new QEvent(ThrowingObject::kThrowStd));
    QCoreApplication::postEvent(&object, new QEvent(ThrowingObject::kCount));
    // Both events are delivered by this one call in the order posted, so the count below shows
    // that the throw did not cost the second its turn.
    QCoreApplication::sendPostedEvents(&object);
    EXPECT_EQ(recorder().shown, kShownOnce);
    EXPECT_EQ(object.counted, 1);
}

TEST(Guarded, ShowsTheTextOnceAndOnlyOnFailure) {
    bool ran = false;
    guarded([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(recorder().shown.isEmpty());

    // The inner guard deals with the exception, so the outer one sees a normal return and has
    // nothing to show.
    guarded([] { guarded([] { throw std::logic_error("inner"); }); });
    EXPECT_EQ(recorder().shown, kShownOnce);

    // Emptied so that the next comparison counts only the message of the call that follows.
    recorder().shown.clear();
    guarded([] { throw 1; });
    EXPECT_EQ(recorder().shown, kShownOnce);
}

TEST(Defer, RunsAfterTheCurrentWorkInOrder) {
    QStringList order;
    defer([&] { order << "first deferred"; });
    defer([&] { order << "second deferred"; });
    order << "now";
    // defer only queues: nothing has run until the event loop turns, even though both calls came
    // before this line's work. The lambdas hold references to locals, so the queue must be run
    // before the test ends.
    EXPECT_EQ(order, QStringList({"now"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(order, QStringList({"now", "first deferred", "second deferred"}));
}

TEST(Defer, IsGuardedAndLaterWorkStillRuns) {
    bool laterRan = false;
    defer([] { throw std::runtime_error("deferred failed"); });
    defer([&] { laterRan = true; });
    // The throw has not happened yet; it comes inside processEvents, away from the caller of
    // defer.
    EXPECT_TRUE(recorder().shown.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder().shown, kShownOnce);
    EXPECT_TRUE(laterRan);
}

struct FailingCall {
    const char* where;
    std::function<void()> fail;  // makes the program run a handler that throws
    // The text expected in the log after the category prefix: what() for a standard exception, a
    // fixed phrase for anything else.
    const char* logged;
};

// GoogleTest finds this by argument lookup and prints the route's name; otherwise it would dump
// the struct's bytes.
void PrintTo(const FailingCall& call, std::ostream* out) { *out << call.where; }

class EveryGuard : public ::testing::TestWithParam<FailingCall> {};

TEST_P(EveryGuard, LogsTheExceptionsTextBeforeTheUserSeesTheMessage) {
    // Set up before the failing call so that it records both events. The comparison takes the full
    // list in order: first the log entry, then the message box, and nothing besides.
    testing_support::EventTrace trace;
    GetParam().fail();
    EXPECT_EQ(trace.events, QStringList({QStringLiteral("cobaltquill.error: ") + GetParam().logged,
                                         QStringLiteral("message box: ") + kUnexpectedErrorText}));
}

// The Action event carries the name under which the test registers its throwing handler, and that
// name joins the two.
const ControlRow kFailingButton[] = {
    {.name = "btnFail", .kind = ControlKind::PushButton, .width = 80, .height = 22, .text = "Fail",
     .events = {{{EventKind::Action, "btnFail_Action"}}}},
};

INSTANTIATE_TEST_SUITE_P(
    Calls, EveryGuard,
    ::testing::Values(
        FailingCall{"guarded", [] { guarded([] { throw std::runtime_error("no such row"); }); }, "no such row"},
        FailingCall{"guarded, not a standard exception", [] { guarded([] { throw 42; }); },
                    "an exception that is not a standard one"},
        FailingCall{"deferred",
                    [] {
                        defer([] { throw std::out_of_range("row 7"); });
                        QCoreApplication::processEvents();
                    },
                    "row 7"},
        FailingCall{"event delivery",
                    [] {
                        ThrowingObject object;
                        QEvent throwing(ThrowingObject::kThrowStd);
                        QCoreApplication::sendEvent(&object, &throwing);
                    },
                    "handler failed"},
        FailingCall{"control handler",
                    [] {
                        ControlWindow window("Errors", 100, 40);
                        window.on("btnFail_Action", [] { throw std::runtime_error("save failed"); });
                        window.build(kFailingButton);
                        window.button("btnFail")->push();
                    },
                    "save failed"},
        FailingCall{"menu handler",
                    [] {
                        // The router is one shared instance, so it is reset before and after; the
                        // throwing handler would otherwise stay registered for later tests.
                        MenuRouter::reset();
                        // The return type is spelled out because a body that only throws would be
                        // deduced as void.
                        MenuRouter::instance().registerApplicationHandler("menuBackupData", []() -> bool {
                            throw std::runtime_error("backup failed");
                        });
                        // The choice still counts as taken although its handler threw.
                        EXPECT_TRUE(MenuRouter::instance().choose("menuBackupData"));
                        MenuRouter::reset();
                    },
                    "backup failed"}));

}  // namespace
