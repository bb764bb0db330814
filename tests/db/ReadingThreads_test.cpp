// Freed memory goes back to the system once no reading has run for a quiet spell: after a reading
// on its own, when asked, and never while a reading runs.
#include "DatabaseFixture.h"
#include "Waits.h"
#include "db/ReadingApart.h"
#include "db/ReadingThreads.h"
#include "platform/FreedMemory.h"
#include <QFile>
#include <QTest>
#include <chrono>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

class QuietReturn : public SchemaDatabase {};

constexpr std::chrono::milliseconds kEventWait{testing_support::kEventWaitMs};

long long residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

constexpr long long kMib = 1024 * 1024;
constexpr long long kFreedInTheMiddle = 64 * kMib;

// Rows of a few KiB, as a long reading makes, all freed but the last: it keeps the space below it
// from going back to the system on its own, as the C library gives back only the top of a heap.
std::shared_ptr<std::vector<char>> freeAllButTheLastRow() {
    std::vector<std::unique_ptr<std::vector<char>>> rows;
    for (long long made = 0; made < kFreedInTheMiddle; made += 4000)
        rows.push_back(std::make_unique<std::vector<char>>(4000, 'x'));
    return std::shared_ptr<std::vector<char>>(std::move(rows.back()));
}

TEST_F(QuietReturn, WhatAReadingFreedGoesBackOnItsOwn) {
    if (!platform::kFreedMemoryReturns) GTEST_SKIP() << "a sanitizer's allocator keeps freed memory";
    const auto lastRow = db::readApart([](db::Connection&) { return freeAllButTheLastRow(); }).get();
    const long long afterReading = residentBytes();
    EXPECT_TRUE(QTest::qWaitFor([&] { return residentBytes() < afterReading - kFreedInTheMiddle / 2; },
                                testing_support::kEventWaitMs))
        << "still " << residentBytes() / kMib << " MiB, " << afterReading / kMib << " MiB after the reading";
}

// While one reading runs, another ends on a thread of its own, which is then idle.
TEST_F(QuietReturn, NothingGoesBackWhileAReadingRuns) {
    std::promise<void> release;
    auto reading = db::readApart([released = release.get_future().share()](db::Connection&) {
        released.wait();
        return true;
    });
    EXPECT_TRUE(db::readApart([](db::Connection&) { return true; }).get());
    const std::shared_future<void> returned = db::returnFreedMemoryWhenQuiet();
    // A return made while the reading runs would be made by then.
    EXPECT_EQ(returned.wait_for(3 * db::kQuietSpell), std::future_status::timeout);
    release.set_value();
    EXPECT_TRUE(reading.get());
    EXPECT_EQ(returned.wait_for(kEventWait), std::future_status::ready);
}

// Asked for while one reading runs and just before another starts beside it: the thread that ends
// the second is idle while the first still runs.
TEST_F(QuietReturn, NothingGoesBackWhileAReadingRunsThoughAskedBeforeTheNext) {
    std::promise<void> release;
    auto reading = db::readApart([released = release.get_future().share()](db::Connection&) {
        released.wait();
        return true;
    });
    const std::shared_future<void> returned = db::returnFreedMemoryWhenQuiet();
    EXPECT_TRUE(db::readApart([](db::Connection&) { return true; }).get());
    EXPECT_EQ(returned.wait_for(3 * db::kQuietSpell), std::future_status::timeout);
    release.set_value();
    EXPECT_TRUE(reading.get());
    EXPECT_EQ(returned.wait_for(kEventWait), std::future_status::ready);
}

TEST_F(QuietReturn, GoesBackWhenAskedBeforeAnyReading) {
    EXPECT_EQ(db::returnFreedMemoryWhenQuiet().wait_for(kEventWait), std::future_status::ready);
}

// Asked for again once it went back, it goes back again.
TEST_F(QuietReturn, EachAskingHasAReturnOfItsOwn) {
    for (int asked = 0; asked < 2; ++asked) {
        db::readApart([](db::Connection&) { return true; }).get();
        EXPECT_EQ(db::returnFreedMemoryWhenQuiet().wait_for(kEventWait), std::future_status::ready);
    }
}

}  // namespace
