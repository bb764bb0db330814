// Readings apart: what is committed, read on a thread of their own; the thread free last takes the
// next reading; readings started inside readings never wait behind them; a file that cannot be
// read fails the reading.
#include "DatabaseFixture.h"
#include "db/ReadingApart.h"
#include <QFile>
#include <future>
#include <thread>
#include <vector>

namespace {

class ReadingApart : public SchemaDatabase {};

long long customers(db::Connection& connection) {
    return connection.select(QStringLiteral("select customerID from tblCustomers")).rowCount();
}

TEST_F(ReadingApart, ReadsWhatIsCommittedOnAThreadOfItsOwn) {
    auto writer = open();
    insert(*writer, QStringLiteral("tblCustomers"), {{"customerID", 1}, {"companyName", "Acme"}});
    auto reading = db::readApart([](db::Connection& connection) {
        return std::make_pair(customers(connection), std::this_thread::get_id());
    });
    const auto [count, thread] = reading.get();
    EXPECT_EQ(count, 1);
    EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(ReadingApart, AReadingAfterAnotherRunsOnTheSameThread) {
    const auto threadOfAReading = [] {
        return db::readApart([](db::Connection&) { return std::this_thread::get_id(); }).get();
    };
    const std::thread::id first = threadOfAReading();
    for (int reading = 0; reading < 5; ++reading) EXPECT_EQ(threadOfAReading(), first);
}

// Each of four readings waits for two readings of its own, as the stock of the items does while
// the main window's lists are read.
TEST_F(ReadingApart, ReadingsInsideReadingsDoNotWaitBehindThem) {
    std::vector<std::future<long long>> outer;
    for (int reading = 0; reading < 4; ++reading)
        outer.push_back(db::readApart([](db::Connection& connection) {
            std::vector<std::future<long long>> inner;
            for (int part = 0; part < 2; ++part) inner.push_back(db::readApart(customers));
            long long read = customers(connection);
            for (std::future<long long>& part : inner) read += part.get();
            return read;
        }));
    for (std::future<long long>& reading : outer) EXPECT_EQ(reading.get(), 0);
}

TEST_F(ReadingApart, AFileThatCannotBeReadFailsTheReading) {
    ASSERT_TRUE(QFile::remove(db::databaseFilePath()));
    auto reading = db::readApart(customers);
    EXPECT_THROW(reading.get(), std::runtime_error);
}

}  // namespace
