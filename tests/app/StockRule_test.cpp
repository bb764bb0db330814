// The stock of every item at once, for the lists, is each item's own stock.
#include "Company.h"
#include "app/StockRule.h"
#include "db/Database.h"
#include <gtest/gtest.h>

namespace {

using testing_support::execute;

TEST(StockRule, EveryItemsStockIsItsOwnStock) {
    testing_support::createCompany();
    for (const char* code : {"BOLT", "NUT", "WASHER", "IDLE"})
        execute("insert into tblInventoryItems (lineID, itemID, itemName, active) "
                "values ((select ifnull(MAX(lineID), 0) + 1 from tblInventoryItems), ?, ?, 'Yes')",
                {code, code});
    // Fractions that add up differently in another order, in several statuses, entered out of order.
    execute("with recursive n(i) as (select 0 union all select i + 1 from n where i < 89) "
            "insert into tblPurchaseOrderItems (lineID, itemID, quantity, status) "
            "select 1000 + i, case i % 3 when 0 then 'BOLT' when 1 then 'NUT' else 'WASHER' end, "
            "0.1 * ((i * 37) % 11) + 0.07, case i % 4 when 0 then 'Open' else 'Filled' end from n");
    execute("with recursive n(i) as (select 0 union all select i + 1 from n where i < 89) "
            "insert into tblInvoiceItems (lineID, invoiceNumber, itemID, quantity, status) "
            "select 1000 + i, 1001, case i % 2 when 0 then 'BOLT' else 'NUT' end, 0.1 * ((i * 53) % 13) + 0.07, "
            "case i % 5 when 0 then 'Void' when 1 then NULL else 'Open' end from n");

    db::Connection connection;
    ASSERT_TRUE(connection.connect());
    const app::StockOnHand stock = app::stockOnHandOfItems(connection);
    ASSERT_EQ(stock.size(), 4);
    for (const QString code : {"BOLT", "NUT", "WASHER", "IDLE"})
        EXPECT_EQ(stock.value(code), app::stockOnHand(connection, code)) << code.toStdString();
    EXPECT_EQ(stock.value(QStringLiteral("IDLE")), platform::Decimal());
}

// Codes whose UTF-16 order differs from the database's: each still finds its own stock.
TEST(StockRule, CodesBeyondAsciiFindTheirOwnStock) {
    testing_support::createCompany();
    const QStringList codes{QStringLiteral("Z"), QStringLiteral("\u00C9CROU"), QStringLiteral("\uE000"),
                            QString::fromUcs4(U"\U0001D538")};
    for (qsizetype index = 0; index < codes.size(); ++index) {
        execute("insert into tblInventoryItems (lineID, itemID, itemName, active) values (?, ?, ?, 'Yes')",
                {index + 1, codes[index], codes[index]});
        execute("insert into tblPurchaseOrderItems (lineID, itemID, quantity, status) values (?, ?, ?, 'Filled')",
                {index + 1, codes[index], index + 10});
    }

    db::Connection connection;
    ASSERT_TRUE(connection.connect());
    const app::StockOnHand stock = app::stockOnHandOfItems(connection);
    for (qsizetype index = 0; index < codes.size(); ++index)
        EXPECT_EQ(stock.value(codes[index]), platform::Decimal::ofWhole(index + 10)) << index;
    EXPECT_EQ(stock.value(QStringLiteral("\u00C9")), platform::Decimal());
}

// The invoiced lines are summed in ranges of codes, bound as texts: a code that is no valid UTF-8
// among the bounds still finds its own stock, as every code beside it does.
TEST(StockRule, ACodeThatIsNoValidUtf8FindsItsOwnStock) {
    testing_support::createCompany();
    const char* const codes[] = {"'A'", "cast(x'C3' as text)", "cast(x'D090' as text)", "cast(x'F09F9880' as text)"};
    for (int index = 0; index < 4; ++index) {
        const QString code = QString::fromLatin1(codes[index]);
        execute("insert into tblInventoryItems (lineID, itemID, itemName, active) values (?, " + code + ", 'x', 'Yes')",
                {index + 1});
        execute("insert into tblInvoiceItems (lineID, invoiceNumber, itemID, quantity, status) values (?, 1001, " +
                    code + ", ?, 'Open')",
                {index + 1, index + 1});
    }

    db::Connection connection;
    ASSERT_TRUE(connection.connect());
    const app::StockOnHand stock = app::stockOnHandOfItems(connection);
    EXPECT_EQ(stock.value(QStringLiteral("A")), platform::Decimal::ofWhole(-1));
    EXPECT_EQ(stock.value(QByteArrayView("\xC3")), platform::Decimal::ofWhole(-2));
    EXPECT_EQ(stock.value(QString::fromUtf8("\xD0\x90")), platform::Decimal::ofWhole(-3));
    EXPECT_EQ(stock.value(QString::fromUtf8("\xF0\x9F\x98\x80")), platform::Decimal::ofWhole(-4));
}

}  // namespace
