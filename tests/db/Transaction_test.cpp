/*
 * Checks that a group of writes is stored completely or not at all. The tests write through one
 * connection with storeInvoiceWithLines and end the transaction by success, a false result, an
 * exception or closing; storedRows then counts what remains through a second connection.
 */
#include "DatabaseFixture.h"

namespace {

bool storeInvoiceWithLines(db::Connection& connection) {
    db::Record header;
    header.integerColumn("invoiceNumber", 1001);
    // A refused insert stops the function and leaves what was already written; undoing that is up
    // to the surrounding transaction.
    if (!connection.insertRecord("tblInvoices", header)) return false;
    for (int line = 1; line <= 3; ++line) {
        db::Record item;
        item.integerColumn("lineID", line);
        item.integerColumn("invoiceNumber", 1001);
        if (!connection.insertRecord("tblInvoiceItems", item)) return false;
    }
    return true;
}

// The full set counts 1 invoice + 3 lines = 4, a rolled-back one 0.
long long storedRows() {
    db::Connection reader;
    EXPECT_TRUE(reader.connect());
    return reader.scalarInteger("select count(*) from tblInvoices") +
           reader.scalarInteger("select count(*) from tblInvoiceItems");
}

}  // namespace

TEST_F(SchemaDatabase, TransactionCommitsTheWholeSet) {
    auto connection = open();
    EXPECT_TRUE(db::inTransaction(*connection, [&] { return storeInvoiceWithLines(*connection); }));
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(storedRows(), 4);
}

TEST_F(SchemaDatabase, FailedWriteRollsTheWholeSetBack) {
    auto connection = open();
    EXPECT_FALSE(db::inTransaction(*connection, [&] {
        storeInvoiceWithLines(*connection);
        db::Record duplicate;
        duplicate.integerColumn("lineID", 2);
        return connection->insertRecord("tblInvoiceItems", duplicate);
    }));
    EXPECT_TRUE(connection->error());
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(storedRows(), 0);
}

TEST_F(SchemaDatabase, ExceptionRollsBackAndIsRethrown) {
    auto connection = open();
    EXPECT_THROW(db::inTransaction(*connection,
                                   [&]() -> bool {
                                       storeInvoiceWithLines(*connection);
                                       // tblInvoices has no column called nothing, so select
                                       // throws and the return is not reached.
                                       connection->select("select nothing from tblInvoices");
                                       return true;
                                   }),
                 std::runtime_error);
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(storedRows(), 0);
}

TEST_F(SchemaDatabase, ClosingWithoutCommitKeepsNothingOfATransaction) {
    {
        auto connection = open();
        ASSERT_TRUE(connection->begin());
        ASSERT_TRUE(storeInvoiceWithLines(*connection));
    }
    EXPECT_EQ(storedRows(), 0);
}

TEST_F(SchemaDatabase, CommitOutsideATransactionIsAccepted) {
    auto connection = open();
    // With no transaction open, neither this call nor the rollback leaves an error behind.
    EXPECT_TRUE(connection->commit());
    connection->rollback();
    EXPECT_FALSE(connection->error());
}
