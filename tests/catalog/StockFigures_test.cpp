// Stock worked out exactly from the quantities as typed: the Inventory tab's list and stock field
// and the reactivation window show the same shortest figure, and Update books the exact
// difference to it.
#include "CatalogFixture.h"
#include "StockCases.h"
#include "app/AppState.h"
#include "catalog/ReactivateWindows.h"
#include <optional>

namespace catalog_tests {
namespace {

using testing_support::StockCase;

// The tab's list and the reactivation window's list are both looked up under this one name, each
// in its own window.
constexpr const char* kItemList = "inventoryListBox";

// Each case gives filled purchase quantities, invoiced quantities and the one stock figure that
// every place must show for them.
class StockFigures : public CatalogFixture, public ::testing::WithParamInterface<StockCase> {
protected:
    // The item LIVE and the deactivated item GONE, each with the lines of `c`.
    void storeItems(const StockCase& c) {
        // Both items get identical lines, so the tab and the reactivation window have to reach the
        // same figure. The stock is left empty when the item is added, so nothing but the case's
        // own lines makes up the figure.
        for (const char* code : {"LIVE", "GONE"}) {
            addItem(code, "1", "2", "");
            for (const double quantity : c.filled) insertFilledPurchaseLine(code, quantity);
            for (const double quantity : c.invoiced) insertInvoiceLine(code, quantity, "Open");
        }
        execute("update tblInventoryItems set active = 'No' where itemID = 'GONE'");
        // The lines above went straight into the tables. The tab keeps the figures it last read
        // until it is told of a saved document, so without this signal the list would be out of
        // date.
        emit app::state().documentSaved(app::Document::Invoice);
    }
};

TEST_P(StockFigures, TheInventoryTabAndTheReactivationWindowShowTheExactStock) {
    const StockCase& c = GetParam();
    storeItems(c);
    // GONE has the same lines but is deactivated, so LIVE must be the only row here. Column 6 is
    // the stock.
    EXPECT_EQ(column(kItemList, 0), QStringList{"LIVE"});
    EXPECT_EQ(column(kItemList, 6), QStringList{c.shown});
    doubleClickRow(kItemList, 0);
    EXPECT_EQ(window->edit("txtInStock")->text(), c.shown);

    catalog::showConfirmReactivateInventory();
    catalog::confirmReactivateInventory* reactivate = catalog::confirmReactivateInventory::ifOpen();
    ASSERT_NE(reactivate, nullptr);
    // GONE is the only deactivated item, so it is the first row.
    EXPECT_EQ(listRow(reactivate, kItemList, 0).value(0), "GONE");
    EXPECT_EQ(listRow(reactivate, kItemList, 0).value(6), c.shown);
    EXPECT_TRUE(shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, StockFigures, ::testing::ValuesIn(testing_support::kStockCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The stock loaded is the sum of `filled` less the sum of `invoiced`, and `booked` is `typed` less
// that stock. In DownToNothing, 0.1 + 0.2 loads as 0.3, 0 is typed and -0.3 is booked, whereas a
// sum in plain doubles would give 0.30000000000000004.
struct FractionCorrectionCase {
    const char* name;
    std::vector<double> filled, invoiced;
    const char* loaded;
    const char* typed;
    std::optional<double> booked;  // none: nothing booked
    const char* after;
};

void PrintTo(const FractionCorrectionCase& c, std::ostream* os) { *os << c.name; }

class FractionalCorrection : public CatalogFixture, public ::testing::WithParamInterface<FractionCorrectionCase> {};

TEST_P(FractionalCorrection, UpdateBooksTheExactDifferenceToTheShownStock) {
    const FractionCorrectionCase& c = GetParam();
    addItem("widget", "1", "2", "");
    for (const double quantity : c.filled) insertFilledPurchaseLine("WIDGET", quantity);
    for (const double quantity : c.invoiced) insertInvoiceLine("WIDGET", quantity, "Open");
    emit app::state().documentSaved(app::Document::Invoice);
    doubleClickRow(kItemList, 0);
    EXPECT_EQ(window->edit("txtInStock")->text(), c.loaded);
    // The figure typed counts by its value, not its spelling: 0.30 over a loaded 0.3 must book
    // nothing.
    type("txtInStock", c.typed);
    click("itemEdit");

    // The opening stock was -1001; a correction is the next purchase order.
    EXPECT_EQ(query("select quantity from tblPurchaseOrderItems where poNumber < -1001"),
              c.booked ? QVariantList{*c.booked} : QVariantList{});
    EXPECT_EQ(column(kItemList, 6), QStringList{c.after});
    EXPECT_TRUE(shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FractionalCorrection,
    ::testing::Values(FractionCorrectionCase{"UpATenth", {0.1, 0.2}, {}, "0.3", "0.4", 0.1, "0.4"},
                      FractionCorrectionCase{"DownToNothing", {0.1, 0.2}, {}, "0.3", "0", -0.3, "0"},
                      FractionCorrectionCase{"UpFromNothing", {0.1, 0.2}, {0.3}, "0", "0.7", 0.7, "0.7"},
                      FractionCorrectionCase{"TheShownFigureTypedAgain", {0.1, 0.2}, {}, "0.3", "0.30", std::nullopt, "0.3"},
                      FractionCorrectionCase{"ToAMillionth", {1000000.1, 0.583}, {0.888599}, "999999.794401", "999999.7944",
                                     -0.000001, "999999.7944"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace catalog_tests
