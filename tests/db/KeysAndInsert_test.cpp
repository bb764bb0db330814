/*
 * Checks how a connection hands out new integer keys and how it inserts records, starting from
 * tables without rows. New keys are worked out from the highest or lowest key stored, and only
 * inside a write transaction on the same connection, so the calls run begin, key, insert. Inserts
 * match a record's names to the table's columns and, with no transaction open, commit by
 * themselves. Where a test uses count, it looks through a second connection and so sees only
 * committed rows.
 */
#include "DatabaseFixture.h"

TEST_F(SchemaDatabase, KeysOfEmptyTablesStartAtOneAndMinusOne) {
    auto connection = open();
    ASSERT_TRUE(connection->begin());
    // Keys going up start at 1 and keys going down at -1, so neither direction hands out 0 for an
    // empty table.
    EXPECT_EQ(connection->nextKey("tblPayments", "paymentID"), 1);
    EXPECT_EQ(connection->previousKey("tblPurchaseOrders", "poNumber"), -1);
}

TEST_F(SchemaDatabase, KeysFollowMaxAndMinWhateverTheSpelling) {
    auto connection = open();
    // Inserted out of order, so neither the first nor the last row holds the maximum or the
    // minimum.
    for (int key : {0, -1000, 7})
        insert(*connection, "tblPurchaseOrders", {{"poNumber", key}});
    EXPECT_EQ(connection->highestKey("tblPurchaseOrders", "poNumber"), 7);
    EXPECT_EQ(connection->lowestKey("tblPurchaseOrders", "poNumber"), -1000);
    ASSERT_TRUE(connection->begin());
    EXPECT_EQ(connection->nextKey("tblPurchaseOrders", "poNumber"), 8);
    // Brackets and letter case do not matter: this reaches the same column, whose minimum of -1000
    // gives -1001.
    EXPECT_EQ(connection->previousKey("[tblpurchaseorders]", "PONUMBER"), -1001);
    insert(*connection, "tblPurchaseOrders", {{"poNumber", -1001}});
    // The row just inserted is not committed yet, but its own connection counts it: -1001 gives
    // -1002.
    EXPECT_EQ(connection->previousKey("tblPurchaseOrders", "poNumber"), -1002);
}

// Taken outside the transaction that inserts it, another copy of the program could take the same
// number before the row is in.
TEST_F(SchemaDatabase, NewKeysAreTakenOnlyInsideAWriteTransaction) {
    auto connection = open();
    EXPECT_THROW(connection->nextKey("tblPayments", "paymentID"), std::logic_error);
    ASSERT_TRUE(connection->beginReading());
    // A reading transaction is not enough, as it does not keep other writers out.
    EXPECT_THROW(connection->previousKey("tblPurchaseOrders", "poNumber"), std::logic_error);
    connection->endReading();
    // The refused calls leave the error set, and ending the reading does not clear it.
    EXPECT_TRUE(connection->error());
}

TEST_F(SchemaDatabase, UnknownKeyNamesThrow) {
    auto connection = open();
    // With a transaction open, the throws below can only be due to the names. They are
    // runtime_error, not the logic_error of a missing transaction.
    ASSERT_TRUE(connection->begin());
    EXPECT_THROW(connection->nextKey("tblNope", "id"), std::runtime_error);
    EXPECT_THROW(connection->nextKey("tblPayments", "paymentID) from tblPayments; --"), std::runtime_error);
    EXPECT_TRUE(connection->error());
}

TEST_F(SchemaDatabase, InsertMatchesColumnsWithoutRegardToCase) {
    auto connection = open();
    db::Record line;
    line.integerColumn("LINEID", 3);
    line.column("ItemID", "WIDGET");
    line.doubleColumn("Price", 4.5);
    // Both spellings mean one column, and the value set last, 5.5, is the one stored.
    line.doubleColumn("price", 5.5);
    ASSERT_TRUE(connection->insertRecord("[TBLINVOICEITEMS]", line));
    db::RecordSet stored = connection->select("select * from tblInvoiceItems");
    ASSERT_EQ(stored.rowCount(), 1);
    EXPECT_EQ(stored.field("lineID").integerValue(), 3);
    EXPECT_EQ(stored.field("itemID").stringValue(), "WIDGET");
    EXPECT_EQ(stored.field("price").doubleValue(), 5.5);
}

TEST_F(SchemaDatabase, InsertWithUnknownNamesFailsAndWritesNothing) {
    auto connection = open();
    db::Record record;
    record.integerColumn("customerID", 1);
    record.column("companyName) values (1); drop table tblCustomers; --", "x");
    // One bad name fails the whole record: customerID 1 is valid, yet no row is written for it.
    EXPECT_FALSE(connection->insertRecord("tblCustomers", record));
    EXPECT_TRUE(connection->errorMessage().contains("no column"));
    EXPECT_FALSE(connection->insertRecord("tblNothing", db::Record()));
    EXPECT_EQ(count("select * from tblCustomers"), 0);
}

TEST_F(SchemaDatabase, InsertWithoutKeyGetsAnUnusedOne) {
    auto connection = open();
    for (const char* code : {"CONSULT", "DESIGN", "REPAIR"}) {
        db::Record service;
        service.column("serviceID", code);
        service.column("active", "Yes");
        ASSERT_TRUE(connection->insertRecord("tblServices", service));
    }
    db::RecordSet keys = connection->select("select lineID from tblServices");
    // A set drops duplicates, so a size of 3 proves that no two services share a lineID.
    QSet<int> distinct;
    for (; !keys.eof(); keys.moveNext()) distinct.insert(keys.field("lineID").integerValue());
    EXPECT_EQ(distinct.size(), 3);
}

TEST_F(SchemaDatabase, InsertIsDurableWithoutCommitOrClose) {
    {
        auto connection = open();
        insert(*connection, "tblPayments", {{"paymentID", 1}});
        // Counted while the inserting connection is still open, so the row was committed by the
        // insert itself and not by closing.
        EXPECT_EQ(count("select * from tblPayments"), 1);
    }
    EXPECT_EQ(count("select * from tblPayments"), 1);
}
