// A figure no stored double can hold, typed into a catalogue form, is refused with the message
// that names its field, and nothing is stored: Add and Update read the stock field one way, and a
// count is refused where its difference from the stock on hand cannot be booked.
#include "CatalogFixture.h"
#include "app/AppState.h"
#include "catalog/CatalogueTab.h"
#include <gmock/gmock.h>

namespace catalog_tests {
namespace {

using ::testing::ElementsAre;
using PastTheLargest = CatalogFixture;

// Sends figures beyond the range of a double through the Inventory and Services forms and checks
// the messages shown and the rows left in the database. A snapshot from storedRows, taken before
// the refused input, is compared with one taken after it. The parameterized suite types the same
// stock text first into Add, then into Update. The other tests cover cost and price, and a count
// that is acceptable by itself but too far from the stock on hand. Each test starts with one
// accepted item, so that Update has a row to load.
constexpr const char* kListOfItems = "inventoryListBox";
constexpr const char* kStockTooLarge = "Please enter a count in stock of at most 999,999,999.99.";
constexpr const char* kStockNotWritten =
    "Please enter the count in stock in digits with at most one point, such as 12.5.";

// Booked quantities are part of the snapshot because stock is kept as purchase lines, not in the
// item row: a refused count that was booked all the same would show only there.
QVariantList storedRows() {
    return query("select 'item ' || itemID || ' ' || unitCost || ' ' || unitPrice from tblInventoryItems union all "
                 "select 'service ' || serviceID || ' ' || unitCost || ' ' || unitPrice from tblServices "
                 "union all select 'booked ' || itemID || ' ' || quantity from tblPurchaseOrderItems");
}

struct PastCase {
    const char* name;
    QString typed;
    const char* refusal;
};

void PrintTo(const PastCase& c, std::ostream* os) { *os << c.name; }

class StockPastTheLargest : public CatalogFixture, public ::testing::WithParamInterface<PastCase> {};

TEST_P(StockPastTheLargest, IsRefusedByAddAndByUpdateAndNothingIsStored) {
    const QString& typed = GetParam().typed;
    addItem("widget", "1", "2", "3");
    const QVariantList before = storedRows();

    addItem("gadget", "1", "2", typed);
    EXPECT_THAT(shown(), ElementsAre(GetParam().refusal));
    EXPECT_EQ(storedRows(), before);
    EXPECT_EQ(window->edit("txtItemID")->text(), "gadget") << "the form keeps what was typed";
    EXPECT_EQ(window->edit("txtInStock")->text(), typed);

    // ElementsAre matches the whole list, so the message from Add has to go before the one from
    // Update is checked.
    shown().clear();
    doubleClickRow(kListOfItems, 0);
    type("txtInStock", typed);
    click("itemEdit");
    EXPECT_THAT(shown(), ElementsAre(GetParam().refusal));
    EXPECT_EQ(storedRows(), before);
    EXPECT_EQ(column(kListOfItems, 6), QStringList{"3"});
    EXPECT_EQ(window->edit("txtInStock")->text(), typed);
    EXPECT_TRUE(window->button("itemEdit")->isEnabled()) << "the item stays loaded";
}

// Notation is judged before size: 1e400 is too large as well, yet gets the message about digits,
// while 401 plain fours get the one about the limit. The largest double is about
// 1.7976931348623157e308, so the figure ending in 159 just overflows.
INSTANTIATE_TEST_SUITE_P(Cases, StockPastTheLargest,
                         ::testing::Values(PastCase{"AnExponent", "1e400", kStockNotWritten},
                                           PastCase{"Negative", "-1e400", kStockNotWritten},
                                           PastCase{"FourHundredAndOneDigits", QString(401, u'4'), kStockTooLarge},
                                           PastCase{"JustPastTheLargestDouble", "1.7976931348623159e308",
                                                    kStockNotWritten},
                                           PastCase{"GroupedWithWordsAfter", "1,000e400 boxes", kStockNotWritten}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PastTheLargest, ACostOrPricePastTheLargestIsRefusedOnEitherTab) {
    addItem("widget", "1", "2", "3");
    const QVariantList before = storedRows();
    const QString past = QString(400, u'9');

    addItem("gadget", past, "2", "1");
    addItem("gadget", "1", "-1e309", "1");
    doubleClickRow(kListOfItems, 0);
    type("txtUnitPrice", past);
    click("itemEdit");
    addService("repair", "1e999", "40");
    addService("repair", "20", past);
    // One message for each of the five submissions, in order. The price -1e309 and the cost 1e999
    // fail on their notation, the three runs of 400 nines on their size.
    EXPECT_THAT(shown(), ElementsAre("Please enter a cost of at most 999,999,999.99.",
                                     "Please enter the price in digits with at most one point, such as 12.5.",
                                     "Please enter a price of at most 999,999,999.99.",
                                     "Please enter the cost in digits with at most one point, such as 12.5.",
                                     "Please enter a price of at most 999,999,999.99."));
    EXPECT_EQ(storedRows(), before);
}

// Two older stock lines of -1.7e308, which a double holds, leave a stock on hand of -3.4e308,
// which none does; so does the difference of any count from it.
TEST_F(PastTheLargest, ACountTooFarFromTheStockOnHandIsRefused) {
    addItem("widget", "1", "2", "0");
    for (int line = 0; line < 2; ++line) insertFilledPurchaseLine("WIDGET", -1.7e308);
    emit app::state().documentSaved(app::Document::Invoice);  // lists the stock anew
    const QVariantList before = storedRows();
    const QStringList stock = column(kListOfItems, 6);
    // -3.4e308 written out in full: 34 followed by 307 zeros. The sum is listed as a decimal, not
    // as an infinity.
    ASSERT_EQ(stock, QStringList{"-34" + QString(307, u'0')});

    doubleClickRow(kListOfItems, 0);
    // A changed name goes along with the refused count, so that an update stored in part would be
    // noticed.
    type("txtItemName", "Renamed");
    type("txtInStock", "1");
    click("itemEdit");
    EXPECT_THAT(shown(), ElementsAre(catalog::kCountTooFar));
    EXPECT_EQ(storedRows(), before);
    EXPECT_EQ(scalar("select itemName from tblInventoryItems"), "Widget") << "nothing of the update is kept";
    EXPECT_EQ(column(kListOfItems, 6), stock);
    EXPECT_TRUE(window->button("itemEdit")->isEnabled()) << "the item stays loaded";

    shown().clear();
    // Takes away the newer of the two huge lines. The stock is then -1.7e308, and the difference
    // of 1 from it fits a double again.
    execute("delete from tblPurchaseOrderItems where quantity < 0 and lineID = (select MAX(lineID) from "
            "tblPurchaseOrderItems)");
    // The item is not loaded again after the delete, so this passes only if the difference is
    // taken from the stock now in the database, not from the figure that was loaded.
    type("txtInStock", "1");
    click("itemEdit");
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    // The opening stock, the line left and the count booked against it.
    EXPECT_EQ(scalar("select COUNT(*) from tblPurchaseOrderItems where itemID = 'WIDGET'"), 3);
}

}  // namespace
}  // namespace catalog_tests
