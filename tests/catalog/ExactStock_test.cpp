// Random filled purchase lines and invoice lines of up to several decimals: the stock the
// Inventory tab shows is the exact sum of the quantities as typed, worked out by a decimal
// reference built apart from the program's decimal type, written as its shortest figure.
#include "CatalogFixture.h"
#include "ExactDecimal.h"
#include "app/AppState.h"
#include "app/StockRule.h"
#include "db/Database.h"
#include "platform/Conversions.h"
#include <map>
#include <random>

namespace catalog_tests {
namespace {

using testing_support::ExactDecimal;

// A quantity as typed: up to five whole digits and six decimals, now and then negative (a
// correction, a credit).
QString typedQuantity(std::mt19937& random) {
    const auto below = [&random](int bound) { return int(random() % unsigned(bound)); };
    QString text = QString::number(below(below(6) == 0 ? 100000 : 100));
    if (const int decimals = below(7)) {
        text += u'.';
        for (int digit = 0; digit < decimals; ++digit) text += QChar(u'0' + below(10));
    }
    return below(8) == 0 ? u'-' + text : text;
}

// The shortest figure: no zero after the last decimal, no point without decimals, no "-0".
bool shortest(const QString& text) {
    if (text == "-0" || text.endsWith(u'.')) return false;
    return !text.contains(u'.') || !text.endsWith(u'0');
}

using ExactStock = CatalogFixture;

TEST_F(ExactStock, TheInventoryTabShowsTheExactSumOfRandomLines) {
    std::mt19937 random(20240611);
    constexpr int kItems = 300;
    std::map<QString, ExactDecimal> expected;
    long long lines = 0;
    db::Connection connection;
    ASSERT_TRUE(connection.connect());
    ASSERT_TRUE(connection.begin());
    for (int item = 0; item < kItems; ++item) {
        const QString code = QStringLiteral("I%1").arg(item, 4, 10, QChar(u'0'));
        connection.execute("insert into tblInventoryItems (lineID, itemID, itemName, active) values (?, ?, ?, 'Yes')",
                           {item + 1, code, code});
        ExactDecimal& stock = expected[code];
        for (int line = int(random() % 25); line > 0; --line, ++lines) {
            const double quantity = typedQuantity(random).toDouble();
            const bool bringsIn = random() % 2 == 0;
            // Purchase lines that are not filled and void invoice lines move no stock.
            const bool counts = random() % 6 != 0;
            if (bringsIn)
                connection.execute("insert into tblPurchaseOrderItems (lineID, itemID, quantity, status) "
                                   "values (?, ?, ?, ?)",
                                   {lines + 1, code, quantity, counts ? "Filled" : "Open"});
            else
                connection.execute("insert into tblInvoiceItems (lineID, invoiceNumber, itemID, quantity, status) "
                                   "values (?, 1001, ?, ?, ?)",
                                   {lines + 1, code, quantity, counts ? "Open" : "Void"});
            if (counts) stock = bringsIn ? stock + ExactDecimal::of(quantity) : stock - ExactDecimal::of(quantity);
        }
    }
    ASSERT_TRUE(connection.commit());
    emit app::state().documentSaved(app::Document::Invoice);

    const QStringList codes = column("inventoryListBox", 0), shownStock = column("inventoryListBox", 6);
    ASSERT_EQ(shownStock.size(), kItems);
    long long different = 0;
    QStringList differences;
    for (qsizetype row = 0; row < codes.size(); ++row) {
        const ExactDecimal& exact = expected[codes[row]];
        const QString one = platform::Str(app::stockOnHand(connection, codes[row]));
        if (ExactDecimal::parse(shownStock[row]) == exact && shortest(shownStock[row]) && one == shownStock[row])
            continue;
        if (++different <= 20)
            differences << codes[row] + ": " + shownStock[row] + " and " + one + " against " + exact.exact();
    }
    std::printf("%lld lines of %d items: %lld stock figures different\n", lines, kItems, different);
    EXPECT_EQ(different, 0) << differences.join('\n').toStdString();
}

}  // namespace
}  // namespace catalog_tests
