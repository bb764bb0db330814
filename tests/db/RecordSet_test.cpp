/*
 * Exercises reading and editing of query results through db::RecordSet on a small seeded database.
 * A test opens a connection, selects a set that starts on its first row, reads fields by name or
 * position, and steps with moveNext until eof. A change takes the order edit, setField, update,
 * and some tests call update or deleteRecord where they have to be refused. What was stored is
 * checked by a new query, often through another connection, so that values merely held in the set
 * can't pass for written ones.
 */
#include "DatabaseFixture.h"

namespace {
const char* const kInvoiceStatus = "select status from tblInvoices where invoiceNumber = ?";
const char* const kLineStatus = "select status from tblInvoiceItems where lineID = ?";
}  // namespace

class RecordSetData : public SchemaDatabase {
protected:
    void SetUp() override {
        SchemaDatabase::SetUp();
        auto connection = open();
        insert(*connection, "tblCustomers", {{"customerID", 1}, {"companyName", "Acme"}});
        insert(*connection, "tblProjects", {{"projectID", 5}, {"customerID", 1}, {"active", "Yes"}});
        insert(*connection, "tblInvoices", {{"invoiceNumber", 1001}, {"customerID", 1}, {"status", "Open"}});
        insert(*connection, "tblInvoices", {{"invoiceNumber", 1002}, {"customerID", 1}, {"status", "Open"}});
        for (int line : {1, 2, 3})
            insert(*connection, "tblInvoiceItems",
                   {{"lineID", line}, {"invoiceNumber", line < 3 ? 1001 : 1002}, {"status", "Line"}});
    }

    static QString status(const char* sql, int key) {
        db::Connection reader;
        EXPECT_TRUE(reader.connect());
        return reader.select(sql, {key}).field("status").stringValue();
    }
};

TEST_F(RecordSetData, FieldsAreFoundIgnoringCaseAndByTableInJoins) {
    auto connection = open();
    db::RecordSet joined = connection->select(
        "SELECT tblProjects.projectID, tblCustomers.companyName FROM tblProjects, tblCustomers "
        "WHERE tblProjects.active = 'Yes' AND tblProjects.customerID = tblCustomers.customerID");
    ASSERT_EQ(joined.rowCount(), 1);
    for (const char* name : {"projectID", "PROJECTID", "tblProjects.projectID", "TBLPROJECTS.projectid"})
        EXPECT_EQ(joined.field(name).integerValue(), 5) << name;
    EXPECT_EQ(joined.field("CompanyName").stringValue(), "Acme");
    EXPECT_EQ(joined.idxField(2).stringValue(), "Acme");
    // A table prefix must match the column's own table: projectID is in the result, but it comes
    // from tblProjects.
    EXPECT_FALSE(joined.hasField("tblCustomers.projectID"));
    // customerID serves in the WHERE clause but isn't selected, so it is no field of the result.
    EXPECT_THROW(joined.field("customerID"), std::runtime_error);
    // Positions count from 1, so with two columns both 3 and 0 lie outside the range and throw.
    EXPECT_THROW(joined.idxField(3), std::runtime_error);
    EXPECT_THROW(joined.idxField(0), std::runtime_error);
}

TEST_F(RecordSetData, QualifiedNamesTellSameNamedColumnsApart) {
    auto connection = open();
    db::RecordSet lines = connection->select(
        "select * from tblInvoiceItems, tblInvoices where tblInvoiceItems.invoiceNumber = tblInvoices.invoiceNumber "
        "and tblInvoices.invoiceNumber = ?",
        {1001});
    ASSERT_EQ(lines.rowCount(), 2);
    // Both tables supply an invoiceNumber, and the join condition makes the two equal, so the bare
    // name gives 1001 whichever is read.
    EXPECT_EQ(lines.field("InvoiceNumber").integerValue(), 1001);
    EXPECT_EQ(lines.field("tblInvoiceItems.status").stringValue(), "Line");
    EXPECT_EQ(lines.field("tblInvoices.status").stringValue(), "Open");
    EXPECT_EQ(lines.field("lineID").integerValue(), 1);
    lines.moveNext();
    EXPECT_EQ(lines.field("lineID").integerValue(), 2);
    lines.moveNext();
    EXPECT_TRUE(lines.eof());
}

TEST_F(RecordSetData, SelectStarKeepsTheTablesColumnOrderWithoutTheRowid) {
    auto connection = open();
    db::RecordSet customers = connection->select("select * from tblCustomers");
    EXPECT_EQ(customers.idxField(1).integerValue(), 1);
    EXPECT_EQ(customers.idxField(2).stringValue(), "Acme");
    // tblCustomers has 37 columns, so 37 is the last valid position. The rowid that makes rows
    // editable must not show up as position 38.
    EXPECT_NO_THROW(customers.idxField(37));
    EXPECT_THROW(customers.idxField(38), std::runtime_error);
}

TEST_F(RecordSetData, EditedStatusIsWrittenAndMoveNextReachesEof) {
    auto connection = open();
    // The select fetches status but not the key, so the update must find its row by other means
    // than the selected columns.
    db::RecordSet invoice = connection->select("select status from tblInvoices where invoiceNumber = ?", {1001});
    ASSERT_FALSE(invoice.eof());
    invoice.edit();
    invoice.setField("Status", "Paid");
    ASSERT_TRUE(invoice.update()) << connection->errorMessage().toStdString();
    EXPECT_EQ(invoice.field("status").stringValue(), "Paid");
    invoice.moveNext();
    EXPECT_TRUE(invoice.eof());
    EXPECT_EQ(status(kInvoiceStatus, 1001), "Paid");
    EXPECT_EQ(status(kInvoiceStatus, 1002), "Open");
}

TEST_F(RecordSetData, EveryRowOfASetCanBeEditedInTurn) {
    auto connection = open();
    db::RecordSet lines =
        connection->select("SELECT * FROM tblInvoiceItems WHERE invoiceNumber = ? ORDER BY lineID", {1001});
    for (; !lines.eof(); lines.moveNext()) {
        lines.edit();
        lines.setField("status", "Paid");
        lines.setField("price", lines.field("lineID").integerValue() * 1.5);
        ASSERT_TRUE(lines.update());
    }
    EXPECT_EQ(status(kLineStatus, 1), "Paid");
    EXPECT_EQ(status(kLineStatus, 2), "Paid");
    EXPECT_EQ(status(kLineStatus, 3), "Line");
    EXPECT_EQ(connection->scalarDouble("select SUM(price) from tblInvoiceItems"), 4.5);
}

TEST_F(RecordSetData, UpdateWithoutEditOrAfterDeleteChangesNothing) {
    auto connection = open();
    db::RecordSet invoice = connection->select("select * from tblInvoices where invoiceNumber = ?", {1001});
    invoice.setField("status", "Void");
    EXPECT_FALSE(invoice.update());
    EXPECT_EQ(status(kInvoiceStatus, 1001), "Open");

    db::RecordSet line = connection->select("select * from tblInvoiceItems where lineID = ?", {1});
    line.edit();
    line.setField("status", "Void");
    // The delete takes away the row under edit, so the pending 'Void' has no row left to go to.
    ASSERT_TRUE(line.deleteRecord());
    EXPECT_FALSE(line.update());
    EXPECT_EQ(count("select * from tblInvoiceItems where status = 'Void'"), 0);
}

TEST_F(RecordSetData, RowsOfAJoinOrAnAggregateCannotBeEdited) {
    auto connection = open();
    db::RecordSet joined = connection->select(
        "select tblInvoices.status from tblInvoices, tblCustomers "
        "where tblInvoices.customerID = tblCustomers.customerID");
    // edit and setField don't throw here; the refusal shows in the false results of update and
    // deleteRecord.
    joined.edit();
    joined.setField("status", "Void");
    EXPECT_FALSE(joined.update());
    EXPECT_FALSE(joined.deleteRecord());
    EXPECT_EQ(count("select * from tblInvoices where status = 'Open'"), 2);
}

TEST_F(RecordSetData, DeleteRemovesOnlyTheCurrentLine) {
    auto connection = open();
    db::RecordSet line = connection->select("select * from tblInvoiceItems where lineID = '2'");
    ASSERT_EQ(line.rowCount(), 1);
    ASSERT_TRUE(line.deleteRecord());
    line.moveNext();
    EXPECT_TRUE(line.eof());
    EXPECT_EQ(count("select * from tblInvoiceItems"), 2);
    EXPECT_EQ(count("select * from tblInvoiceItems where lineID = ?", {2}), 0);
}

TEST_F(RecordSetData, NestedOperationsSeeEachOthersWritesAndNeverBlock) {
    auto outer = open();
    insert(*outer, "tblCustomers", {{"customerID", 2}, {"companyName", "Beta"}});
    // This set stays open across the inner block. Its order is Acme, Beta, and it is still on Acme
    // when the inner connection writes.
    db::RecordSet customers = outer->select("select * from tblCustomers ORDER BY companyName");
    ASSERT_EQ(customers.rowCount(), 2);

    {
        // A refresh called while the outer operation is still reading its rows.
        auto inner = open();
        EXPECT_EQ(inner->select("select * from tblCustomers").rowCount(), 2);
        // The highest key is 2 at this point, so Gamma gets customerID 3, the maximum that the
        // outer connection must read afterwards.
        insert(*inner, "tblCustomers", {{"customerID", inner->highestKey("tblCustomers", "customerID") + 1},
                                        {"companyName", "Gamma"}});
        db::RecordSet invoice = inner->select("select status from tblInvoices where invoiceNumber = ?", {1002});
        invoice.edit();
        invoice.setField("status", "Void");
        EXPECT_TRUE(invoice.update()) << inner->errorMessage().toStdString();

        customers.edit();
        customers.setField("companyName", "Acme Ltd");
        EXPECT_TRUE(customers.update()) << outer->errorMessage().toStdString();
        EXPECT_EQ(inner->select("select companyName from tblCustomers where customerID = 1")
                      .field("companyName").stringValue(), "Acme Ltd");
    }

    EXPECT_EQ(outer->scalarInteger("select MAX(customerID) from tblCustomers"), 3);
    EXPECT_EQ(outer->select("select status from tblInvoices where invoiceNumber = 1002").field("status").stringValue(),
              "Void");
    // The set keeps the rows of its select: neither the new Gamma nor the renamed first row
    // changes that Beta comes next.
    customers.moveNext();
    EXPECT_EQ(customers.field("companyName").stringValue(), "Beta");
    EXPECT_FALSE(outer->error());
}

TEST_F(RecordSetData, FieldsPastTheLastRowReadAsNull) {
    auto connection = open();
    // No row is inserted into tblCompanyData, yet the column names are known: an existing column
    // reads as empty or 0, while an unknown name still throws.
    db::RecordSet none = connection->select("select * from tblCompanyData");
    EXPECT_TRUE(none.eof());
    EXPECT_EQ(none.field("companyName").stringValue(), "");
    EXPECT_EQ(none.field("tabPreference").integerValue(), 0);
    EXPECT_THROW(none.field("noSuchColumn"), std::runtime_error);
    none.edit();
    EXPECT_FALSE(none.update());
}
