// A list read apart is shown on the window's thread once read, and only while nothing was committed
// since it was asked for: rows read before a commit are read again, whoever committed. Code that
// needs the rows at once waits for current ones; a failed reading shows nothing.
#include "Company.h"
#include "Waits.h"
#include "app/ReadAhead.h"
#include <QFile>
#include <QTest>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

using testing_support::execute;

// The customers' names as read, each reading counted; a reading may wait at a gate the test opens
// once it has read.
class CountedReading {
public:
    ~CountedReading() { open(); }
    std::function<QStringList(db::Connection&)> read() {
        return [readings = readings_, gate = gate_](db::Connection& connection) {
            QStringList names;
            for (db::RecordSet rows = connection.select("select companyName from tblCustomers where customerID > 0 order by customerID");
                 !rows.eof(); rows.moveNext())
                names << rows.idxField(1).stringValue();
            ++*readings;
            gate.wait();
            return names;
        };
    }
    int readings() const { return readings_->load(); }
    bool waitForReadings(int count) const {
        return QTest::qWaitFor([this, count] { return readings() >= count; }, testing_support::kEventWaitMs);
    }
    void open() {
        if (!std::exchange(opened_, true)) gateOpens_.set_value();
    }

private:
    std::shared_ptr<std::atomic<int>> readings_ = std::make_shared<std::atomic<int>>(0);
    std::promise<void> gateOpens_;
    std::shared_future<void> gate_ = gateOpens_.get_future().share();
    bool opened_ = false;
};

struct Shown {
    int times = 0;
    QStringList rows;
    std::thread::id thread;
};

std::function<void(QStringList)> keep(Shown& shown) {
    return [&shown](QStringList rows) {
        ++shown.times;
        shown.rows = std::move(rows);
        shown.thread = std::this_thread::get_id();
    };
}

class ReadAhead : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::createCompany();
        execute("insert into tblCustomers(customerID, companyName) values (1, 'Acme')");
    }
    QObject window;
    CountedReading reading;
    Shown shown;
};

TEST_F(ReadAhead, RowsAskedForAreShownOnTheWindowsThreadOnceReadAndOnce) {
    app::ReadAhead<QStringList> ahead;
    ahead.start(&window, reading.read());
    ahead.showWhenRead(keep(shown));
    ASSERT_TRUE(reading.waitForReadings(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.times, 0);
    EXPECT_TRUE(ahead.awaited());

    reading.open();
    ASSERT_TRUE(QTest::qWaitFor([this] { return shown.times > 0; }, testing_support::kEventWaitMs));
    EXPECT_EQ(shown.rows, QStringList{"Acme"});
    EXPECT_EQ(shown.thread, std::this_thread::get_id());
    EXPECT_FALSE(ahead.awaited());
    // A start while the rows were taken reads them anew; one while they are out does not.
    ahead.start(&window, reading.read());
    ahead.start(&window, reading.read());
    ahead.showWhenRead(keep(shown));
    ASSERT_TRUE(QTest::qWaitFor([this] { return shown.times > 1; }, testing_support::kEventWaitMs));
    EXPECT_EQ(reading.readings(), 2);
    EXPECT_EQ(shown.times, 2);
}

// Read, then a commit by this program or another before the rows are shown: read again.
TEST_F(ReadAhead, RowsReadBeforeACommitAreReadAgainAsTheyStandThen) {
    const std::function<void()> commits[] = {
        [] { execute("insert into tblCustomers(customerID, companyName) values (2, 'Baker')"); },
        [] { execute("update tblCustomers set companyName = 'Baker' where customerID = 1"); },
        [] { execute("delete from tblCustomers where customerID = 1"); },
    };
    for (const auto& commit : commits) {
        execute("delete from tblCustomers where customerID > 0");
        execute("insert into tblCustomers(customerID, companyName) values (1, 'Acme')");
        CountedReading counted;
        Shown seen;
        app::ReadAhead<QStringList> ahead;
        ahead.start(&window, counted.read());
        ASSERT_TRUE(counted.waitForReadings(1));
        const QStringList expected = [&commit] {
            commit();
            QStringList names;
            for (const QVariant& name : testing_support::query("select companyName from tblCustomers where customerID > 0 order by customerID"))
                names << name.toString();
            return names;
        }();
        counted.open();
        ahead.showWhenRead(keep(seen));
        ASSERT_TRUE(QTest::qWaitFor([&seen] { return seen.times > 0; }, testing_support::kEventWaitMs));
        EXPECT_EQ(seen.rows, expected);
        EXPECT_EQ(counted.readings(), 2);
    }
}

TEST_F(ReadAhead, RowsReadWithNothingCommittedSinceAreShownAsRead) {
    app::ReadAhead<QStringList> ahead;
    ahead.start(&window, reading.read());
    ASSERT_TRUE(reading.waitForReadings(1));
    // Reading the books commits nothing.
    testing_support::query("select * from tblCustomers");
    reading.open();
    ahead.showWhenRead(keep(shown));
    ASSERT_TRUE(QTest::qWaitFor([this] { return shown.times > 0; }, testing_support::kEventWaitMs));
    EXPECT_EQ(shown.rows, QStringList{"Acme"});
    EXPECT_EQ(reading.readings(), 1);
}

// Code that needs the rows at once waits for them, read again after a commit.
TEST_F(ReadAhead, CodeThatNeedsTheRowsWaitsForCurrentOnes) {
    app::ReadAhead<QStringList> ahead;
    ahead.start(&window, reading.read());
    ahead.showWhenRead(keep(shown));
    ASSERT_TRUE(reading.waitForReadings(1));
    execute("insert into tblCustomers(customerID, companyName) values (2, 'Baker')");
    reading.open();
    ahead.finish();
    EXPECT_EQ(shown.times, 1);
    EXPECT_EQ(shown.rows, (QStringList{"Acme", "Baker"}));
    EXPECT_FALSE(ahead.awaited());
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.times, 1);
}

TEST_F(ReadAhead, NothingIsShownOfAReadingDroppedOrFailed) {
    {
        app::ReadAhead<QStringList> ahead;
        ahead.start(&window, reading.read());
        ahead.showWhenRead(keep(shown));
        ASSERT_TRUE(reading.waitForReadings(1));
        ahead.drop();
        EXPECT_FALSE(ahead.awaited());
        reading.open();
        ahead.finish();
    }
    app::ReadAhead<QStringList> failing;
    ASSERT_TRUE(QFile::remove(db::databaseFilePath()));
    failing.start(&window, [](db::Connection&) { return QStringList{"never"}; });
    failing.showWhenRead(keep(shown));
    ASSERT_TRUE(QTest::qWaitFor([&failing] { return !failing.awaited(); }, testing_support::kEventWaitMs));
    EXPECT_EQ(shown.times, 0);
}

}  // namespace
