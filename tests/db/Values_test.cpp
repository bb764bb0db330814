/*
 * Checks that values survive the way into the database and back: awkward texts, nulls, numbers,
 * dates and quoted keys. The tests store rows through insert or a db::Record, select them again
 * and read the fields as text, integer, double or date, sometimes as another type than the one
 * stored. Together they fix the rules for those conversions, such as null reading as empty or 0.
 */
#include "DatabaseFixture.h"

namespace {

// These hold quotes, comment marks, semicolons, brackets and a question mark, which could change a
// statement if values were pasted into its text. The empty text must stay distinct from null.
const QStringList kAwkwardTexts = {
    "O'Brien's",
    "x' OR '1'='1",
    "'; drop table tblCustomers; --",
    "\"double\" [bracketed] 100% ? ; --",
    "",
};

}  // namespace

TEST_F(SchemaDatabase, TextsAreStoredAndFoundLiterally) {
    auto connection = open();
    // A further row whose text starts like a statement and matches none of the searches below; it
    // accounts for the + 1 in the final count.
    insert(*connection, "tblCustomers", {{"customerID", 0}, {"companyName", "Select..."}});
    for (int i = 0; i < kAwkwardTexts.size(); ++i)
        insert(*connection, "tblCustomers",
               {{"customerID", i + 1}, {"companyName", kAwkwardTexts[i]}, {"billAddressCity", kAwkwardTexts[i]}});

    for (int i = 0; i < kAwkwardTexts.size(); ++i) {
        SCOPED_TRACE(kAwkwardTexts[i].toStdString());
        db::RecordSet found = connection->select(
            "select * from tblCustomers where companyName = ? and billAddressCity = ?",
            {kAwkwardTexts[i], kAwkwardTexts[i]});
        ASSERT_EQ(found.rowCount(), 1);
        EXPECT_EQ(found.field("customerID").integerValue(), i + 1);
        EXPECT_EQ(found.field("companyName").stringValue(), kAwkwardTexts[i]);
        // Matters for the empty text: stored as null it would not match "= ?" at all, and here it
        // must read back as a real, empty value.
        EXPECT_FALSE(found.field("companyName").isNull());
    }
    EXPECT_EQ(count("select * from tblCustomers"), kAwkwardTexts.size() + 1);
}

TEST_F(SchemaDatabase, NullReadsAsEmptyZeroAndNoDate) {
    auto connection = open();
    insert(*connection, "tblProjectPeriods", {{"periodID", 1}});
    db::RecordSet period = connection->select("select * from tblProjectPeriods");
    // One column of each type the table declares: integer, date, double and varchar.
    for (const char* name : {"jobID", "startDate", "endTime", "periodNotes"}) {
        SCOPED_TRACE(name);
        const db::Field field = period.field(name);
        EXPECT_TRUE(field.isNull());
        EXPECT_EQ(field.stringValue(), "");
        EXPECT_EQ(field.integerValue(), 0);
        EXPECT_EQ(field.doubleValue(), 0.0);
        EXPECT_FALSE(field.dateValue().isValid());
    }
}

TEST_F(SchemaDatabase, AggregatesOfNoRowsReadZero) {
    auto connection = open();
    insert(*connection, "tblPayments", {{"paymentID", 1}, {"invoiceNumber", 1001}, {"paymentAmount", 12.5}});
    // The first three queries run on empty tables and the last two filters match nothing, as the
    // one payment is 12.5 for invoice 1001. An aggregate without GROUP BY still returns one row,
    // holding null, so the set isn't at eof and the value reads as 0.
    const QStringList aggregates = {
        "select MAX(customerID) from tblCustomers",
        "select MIN(poNumber) from [tblPurchaseOrders]",
        "select SUM (endTime) from tblProjectPeriods",
        "SELECT SUM(paymentAmount) FROM tblPayments WHERE invoiceNumber = 1002",
        "select max(paymentID) from TBLPAYMENTS where PaymentAmount > 100",
    };
    for (const QString& sql : aggregates) {
        SCOPED_TRACE(sql.toStdString());
        db::RecordSet result = connection->select(sql);
        ASSERT_FALSE(result.eof());
        EXPECT_EQ(result.idxField(1).integerValue(), 0);
        EXPECT_EQ(connection->scalarInteger(sql), 0);
        EXPECT_EQ(connection->scalarDouble(sql), 0.0);
    }
    EXPECT_EQ(connection->scalarDouble("select SUM(paymentAmount) from tblPayments where invoiceNumber = ?", {1001}),
              12.5);
}

TEST_F(SchemaDatabase, QuotedNumbersCompareAsNumbers) {
    auto connection = open();
    for (int key : {-3, -1, 0, 1, 2, 10})
        insert(*connection, "tblCustomers", {{"customerID", key}, {"companyName", QString::number(key)}});
    for (int key : {4, 5, 6})
        insert(*connection, "tblInvoiceItems", {{"lineID", key}, {"invoiceNumber", 1001}});

    auto keys = [](db::RecordSet rows, const char* column) {
        QList<int> found;
        for (; !rows.eof(); rows.moveNext()) found << rows.field(column).integerValue();
        return found;
    };
    const QList<int> nonNegative{0, 1, 2, 10};
    // As text '-3' sorts after '-1' and would be included; as numbers just 0, 1, 2 and 10 are
    // greater. The bound string below must behave the same.
    EXPECT_EQ(keys(connection->select("select * from tblCustomers where customerID > '-1'"), "customerID"),
              nonNegative);
    EXPECT_EQ(keys(connection->select("select * from tblCustomers where customerID > ?", {"-1"}), "customerID"),
              nonNegative);
    EXPECT_EQ(keys(connection->select("select * from tblInvoiceItems where lineID = '5'"), "lineID"), QList<int>{5});
    EXPECT_EQ(keys(connection->select("select * from tblInvoiceItems where lineID = ?", {"5"}), "lineID"),
              QList<int>{5});
    EXPECT_EQ(keys(connection->select("select * from tblInvoiceItems where invoiceNumber = '1001'"), "lineID"),
              (QList<int>{4, 5, 6}));
}

TEST_F(SchemaDatabase, DatesRoundTripToTheSecondAsLocalText) {
    auto connection = open();
    const QDateTime moment(QDate(2024, 3, 5), QTime(14, 7, 9));
    db::Record invoice;
    invoice.integerColumn("invoiceNumber", 1001);
    // The stored text has no fraction of a second, so the extra 400 ms are lost and the value read
    // back equals moment.
    invoice.dateColumn("invoiceDate", moment.addMSecs(400));
    ASSERT_TRUE(connection->insertRecord("tblInvoices", invoice));
    db::Record payment;
    payment.integerColumn("paymentID", 1);
    // A default QDateTime is invalid and ends up as null.
    payment.dateColumn("paymentDate", QDateTime());
    ASSERT_TRUE(connection->insertRecord("tblPayments", payment));

    db::RecordSet stored = connection->select("select invoiceDate from tblInvoices where invoiceNumber = ?", {1001});
    EXPECT_EQ(stored.field("invoiceDate").stringValue(), "2024-03-05 14:07:09");
    EXPECT_EQ(stored.field("invoiceDate").dateValue(), moment);
    EXPECT_TRUE(connection->select("select paymentDate from tblPayments").field("paymentDate").isNull());
}

TEST_F(SchemaDatabase, NumbersReadBackAsStoredAndAsText) {
    auto connection = open();
    insert(*connection, "tblInvoiceItems",
           {{"lineID", 1}, {"price", 2.675}, {"quantity", 3.0}, {"primaryTax", 0.06}, {"itemID", "12.9 units"}});
    db::RecordSet line = connection->select("select * from tblInvoiceItems");
    EXPECT_EQ(line.field("price").doubleValue(), 2.675);
    EXPECT_EQ(line.field("primaryTax").stringValue(), "0.06");
    EXPECT_EQ(line.field("quantity").stringValue(), "3");
    EXPECT_EQ(line.field("quantity").integerValue(), 3);
    EXPECT_EQ(line.field("lineID").stringValue(), "1");
    // The leading number of the text is used: "12.9 units" gives 12.9, and the integer reading
    // cuts it to 12 instead of rounding to 13.
    EXPECT_EQ(line.field("itemID").doubleValue(), 12.9);
    EXPECT_EQ(line.field("itemID").integerValue(), 12);
}
