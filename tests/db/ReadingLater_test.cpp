// Readings handed to the window's thread once read: there, once, while the window lives; at once
// when the window waits for them; never once given up, and the reading then ends.
#include "DatabaseFixture.h"
#include "Waits.h"
#include "db/ReadingLater.h"
#include <QFile>
#include <QTest>
#include <atomic>
#include <future>
#include <memory>
#include <thread>

namespace {

class ReadingLater : public SchemaDatabase {};

// Leaves the stop flag unread, since the query is short. The parameter is there to fit the form
// ReadingLater calls.
long long countCustomers(db::Connection& connection, const std::atomic<bool>&) {
    return connection.select(QStringLiteral("select customerID from tblCustomers")).rowCount();
}

// The value starts at -1 so that a hand-over of 0 customers can be told from none at all.
struct HandedOver {
    int times = 0;
    long long value = -1;
    std::thread::id thread;
};

// The returned function keeps a reference, so the HandedOver must outlive every reading that may
// still call it. The tests declare it before the reading.
std::function<void(long long)> keep(HandedOver& handed) {
    return [&handed](long long value) {
        ++handed.times;
        handed.value = value;
        handed.thread = std::this_thread::get_id();
    };
}

TEST_F(ReadingLater, HandsWhatItReadToTheWindowsThreadOnce) {
    auto writer = open();
    insert(*writer, QStringLiteral("tblCustomers"), {{"customerID", 1}, {"companyName", "Acme"}});
    QObject window;
    HandedOver handed;
    const db::ReadingLater<long long> reading(&window, countCustomers, keep(handed));
    // Waiting this way runs the event loop, without which a hand-over posted to this thread would
    // not arrive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return handed.times > 0; }, testing_support::kEventWaitMs));
    // Gives a second hand-over, if one were posted, the chance to show up in the count.
    QCoreApplication::processEvents();
    EXPECT_EQ(handed.times, 1);
    EXPECT_EQ(handed.value, 1);
    EXPECT_EQ(handed.thread, std::this_thread::get_id());
    EXPECT_FALSE(reading.waiting());
}

// The reading waits at a gate the test opens; the window then takes it at once, and the hand-over
// posted meanwhile finds it taken.
TEST_F(ReadingLater, AWindowThatWaitsTakesItAtOnceAndOnce) {
    QObject window;
    HandedOver handed;
    std::promise<void> gate;
    db::ReadingLater<long long> reading(
        &window,
        [opened = gate.get_future().share()](db::Connection& connection, const std::atomic<bool>& stopped) {
            opened.wait();
            return countCustomers(connection, stopped);
        },
        keep(handed));
    // The gate is still shut, so the reading cannot have ended yet.
    EXPECT_TRUE(reading.waiting());
    // Must come before finish, which waits for the reading: with the gate shut, both would wait
    // for ever.
    gate.set_value();
    reading.finish();
    EXPECT_EQ(handed.times, 1);
    EXPECT_EQ(handed.value, 0);
    reading.finish();
    // Runs the events posted meanwhile. The hand-over among them must find the value taken, so
    // times stays at 1.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(handed.times, 1);
}

// Held by shared_ptr, because the reading's thread may still set these flags after the
// ReadingLater is gone.
struct Ending {
    std::atomic<bool> started{false};
    std::atomic<bool> ended{false};
};

// Reads until it is stopped, then gives up.
std::function<long long(db::Connection&, const std::atomic<bool>&)> readUntilStopped(std::shared_ptr<Ending> ending) {
    return [ending](db::Connection&, const std::atomic<bool>& stopped) -> long long {
        ending->started = true;
        while (!stopped.load()) std::this_thread::yield();
        // Set just before the throw, so a test that sees it knows the loop has noticed the stop.
        ending->ended = true;
        throw db::ReadingStopped{};
    };
}

TEST_F(ReadingLater, AReadingGivenUpEndsAndHandsNothingOver) {
    QObject window;
    HandedOver handed;
    const auto ending = std::make_shared<Ending>();
    {
        db::ReadingLater<long long> reading(&window, readUntilStopped(ending), keep(handed));
        // Waits until the function is running, so that the stop meets a reading under way and
        // ended is sure to be set.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ending->started.load(); }, testing_support::kEventWaitMs));
        reading.stop();
        EXPECT_FALSE(reading.waiting());
        // After a stop, finish has nothing to take and must not hand anything over.
        reading.finish();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return ending->ended.load(); }, testing_support::kEventWaitMs));
    QTest::qWait(0);
    EXPECT_EQ(handed.times, 0);
}

// A reading dropped with its window ends too; one read for a window gone is dropped.
TEST_F(ReadingLater, NothingReachesAWindowGone) {
    HandedOver handed;
    const auto ending = std::make_shared<Ending>();
    {
        QObject window;
        // Declared after the window and so destroyed before it. Nothing calls stop here: dropping
        // the object alone must end the loop.
        const db::ReadingLater<long long> dropped(&window, readUntilStopped(ending), keep(handed));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ending->started.load(); }, testing_support::kEventWaitMs));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return ending->ended.load(); }, testing_support::kEventWaitMs));

    auto window = std::make_unique<QObject>();
    std::promise<void> read;
    db::ReadingLater<long long> reading(
        window.get(),
        [&read](db::Connection& connection, const std::atomic<bool>& stopped) {
            const long long count = countCustomers(connection, stopped);
            read.set_value();
            return count;
        },
        keep(handed));
    // The rows are read before the window goes, so what is tested is a result that has lost its
    // receiver, not a reading cut short.
    read.get_future().wait();
    window.reset();
    // Waits out a reading that may still be returning its count, then drops the value, as the
    // window is gone.
    reading.finish();
    EXPECT_EQ(handed.times, 0);
}

TEST_F(ReadingLater, AReadingThatFailsHandsNothingOver) {
    ASSERT_TRUE(QFile::remove(db::databaseFilePath()));
    QObject window;
    HandedOver handed;
    db::ReadingLater<long long> reading(&window, countCustomers, keep(handed));
    // Returns without throwing, unlike get on the future of db::readApart, and leaves the reading
    // no longer waiting.
    reading.finish();
    EXPECT_EQ(handed.times, 0);
    EXPECT_FALSE(reading.waiting());
}

}  // namespace
