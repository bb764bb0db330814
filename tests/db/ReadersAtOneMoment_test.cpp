// Readings begun beside one already open see its very moment, or none are begun: where anything
// was committed since that reading was counted, the call gives none at once. No writer is held.
#include "DatabaseFixture.h"
#include "db/OpenBooks.h"
#include "db/ReadersAtOneMoment.h"
#include <functional>

namespace {

class ReadersAtOneMoment : public SchemaDatabase {
protected:
    // The commit count comes from a connection the program keeps open between calls, so it is let
    // go here and does not outlast the test's database.
    void TearDown() override { db::letGoOfTheBooks(); }

    // Runs on a connection of its own outside any transaction, so the row is committed when the
    // call returns.
    static void addCustomer(int key) {
        ASSERT_TRUE(open()->execute("insert into tblCustomers(customerID) values (?)", {key}));
    }
    static long long customers(db::Connection& connection) {
        return connection.scalarInteger("select count(*) from tblCustomers");
    }
};

TEST_F(ReadersAtOneMoment, SeeTheFirstReadingsMomentWhateverIsCommittedAfter) {
    addCustomer(1);
    // The order matters: count first, then begin the first reading, then ask for the readers. An
    // unchanged count then shows that nothing was committed in between, so all of them see one
    // moment.
    const std::optional<db::CommitCount> counted = db::commitCount();
    ASSERT_TRUE(counted);
    db::Connection first;
    ASSERT_TRUE(first.connectForReading(db::databaseFilePath()));
    ASSERT_TRUE(first.beginReading());
    const auto readers = db::readersAtTheMomentCounted(db::databaseFilePath(), *counted, 3);
    ASSERT_EQ(readers.size(), 3U);
    auto writer = open();
    ASSERT_TRUE(writer->begin());
    ASSERT_TRUE(writer->execute("insert into tblCustomers(customerID) values (2)"));
    ASSERT_TRUE(writer->commit());
    // The first reading and the three readers stay at one customer, while a connection opened now
    // sees both.
    EXPECT_EQ(customers(first), 1);
    for (const auto& reader : readers) EXPECT_EQ(customers(*reader), 1);
    EXPECT_EQ(customers(*open()), 2);
}

TEST_F(ReadersAtOneMoment, NoneWhereTheFirstReadingMayNotBeTheLatestMoment) {
    // In the first case the reading already sees the new customer, in the second it does not.
    // Either way the count has moved on, and the call must give none.
    const struct {
        const char* where;
        std::function<void()> beforeTheFirstReading;
        std::function<void()> afterIt;
    } cases[] = {
        {"a commit between the count and the first reading", [] { addCustomer(1); }, [] {}},
        {"a commit after the first reading began", [] {}, [] { addCustomer(1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const std::optional<db::CommitCount> counted = db::commitCount();
        ASSERT_TRUE(counted);
        c.beforeTheFirstReading();
        db::Connection first;
        ASSERT_TRUE(first.connectForReading(db::databaseFilePath()));
        ASSERT_TRUE(first.beginReading());
        c.afterIt();
        EXPECT_TRUE(db::readersAtTheMomentCounted(db::databaseFilePath(), *counted, 2).empty());
        // Empties the table so that the second case can insert key 1 again. This commit does not
        // disturb that case, which takes a fresh count.
        ASSERT_TRUE(open()->execute("delete from tblCustomers"));
    }
}

// Another writer holding the books, its rows not yet committed, neither stops the readings nor
// waits for them.
TEST_F(ReadersAtOneMoment, AWriterHoldingTheBooksNeitherStopsNorWaits) {
    auto writer = open();
    ASSERT_TRUE(writer->begin());
    // Left uncommitted, so it changes no count and the readers below see 0 customers.
    ASSERT_TRUE(writer->execute("insert into tblCustomers(customerID) values (3)"));
    const std::optional<db::CommitCount> counted = db::commitCount();
    ASSERT_TRUE(counted);
    db::Connection first;
    ASSERT_TRUE(first.connectForReading(db::databaseFilePath()));
    ASSERT_TRUE(first.beginReading());
    const auto readers = db::readersAtTheMomentCounted(db::databaseFilePath(), *counted, 2);
    ASSERT_EQ(readers.size(), 2U);
    for (const auto& reader : readers) EXPECT_EQ(customers(*reader), 0);
    // The commit succeeds while the first reading and both readers are still open, so they do not
    // hold the writer up either.
    EXPECT_TRUE(writer->commit());
}

}  // namespace
