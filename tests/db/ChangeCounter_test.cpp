// The database file's change counter tells whether anything was committed between two moments:
// every commit changes it; reading, a write of nothing, a rollback or a refused write leave it. A
// file it cannot read tells nothing.
#include "DatabaseFixture.h"
#include "db/ChangeCounter.h"
#include <QFile>
#include <functional>

namespace {

class ChangeCounter : public SchemaDatabase {};

// run returns whether the step went as its description says, not whether its SQL succeeded: the
// refused insert negates execute, so a refusal counts as true. commits tells whether the counter
// must differ afterwards.
struct Step {
    const char* what;
    std::function<bool(db::Connection&)> run;
    bool commits;
};

// The steps share one database and run in this order, so later ones lean on earlier ones. The
// refused insert collides with customer 1 from the first step, and the delete needs customer 3
// from the committed transaction.
const Step kSteps[] = {
    {"an insert", [](db::Connection& c) { return c.execute("insert into tblCustomers(customerID) values (1)"); }, true},
    {"an update of nothing", [](db::Connection& c) { return c.execute("update tblCustomers set active = 'No' where 0"); },
     false},
    {"a select", [](db::Connection& c) { return c.select("select * from tblCustomers").rowCount() >= 0; }, false},
    {"two inserts in one transaction",
     [](db::Connection& c) {
         // Both inserts end in a single commit. The test compares the counter for difference only,
         // so it does not say by how much one commit moves it.
         return c.execute("begin") && c.execute("insert into tblCustomers(customerID) values (2)") &&
                c.execute("insert into tblCustomers(customerID) values (3)") && c.execute("commit");
     },
     true},
    {"a transaction rolled back",
     [](db::Connection& c) {
         return c.execute("begin") && c.execute("insert into tblCustomers(customerID) values (4)") &&
                c.execute("rollback");
     },
     false},
    {"an insert refused", [](db::Connection& c) { return !c.execute("insert into tblCustomers(customerID) values (1)"); },
     false},
    {"a delete", [](db::Connection& c) { return c.execute("delete from tblCustomers where customerID = 3"); }, true},
};

TEST_F(ChangeCounter, EveryCommitChangesItAndNothingElseDoes) {
    auto writer = open();
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        const std::optional<quint32> before = db::changeCounter(db::databaseFilePath());
        ASSERT_TRUE(before);
        ASSERT_TRUE(step.run(*writer));
        const std::optional<quint32> after = db::changeCounter(db::databaseFilePath());
        ASSERT_TRUE(after);
        EXPECT_EQ(*after != *before, step.commits);
    }
}

TEST_F(ChangeCounter, AFileItCannotReadTellsNothing) {
    const QString path = db::databaseFilePath();
    EXPECT_FALSE(db::changeCounter(path + ".missing"));
    // Fifteen bytes are the start of SQLite's header text without its closing zero byte. The file
    // opens and begins like a database, yet ends before the place in the header where the counter
    // stands.
    QFile shortFile(path + ".short");
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write("SQLite format 3", 15);
    shortFile.close();
    EXPECT_FALSE(db::changeCounter(shortFile.fileName()));
}

}  // namespace
