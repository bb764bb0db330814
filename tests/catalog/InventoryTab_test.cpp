// The Inventory tab: adding items with their opening stock, the stock figure, loading,
// updating with a stock correction, and refusals.
#include "CatalogFixture.h"
#include "app/ConnectOrReport.h"
#include "app/AppState.h"
#include "catalog/CatalogueTab.h"
#include "db/Database.h"
#include <QFile>
#include <gmock/gmock.h>
#include <optional>

namespace catalog_tests {
namespace {

using ::testing::ElementsAre;
using Inventory = CatalogFixture;

// Drives the Inventory form and compares the list, the form and the tables after each action.
// Stock is not a column of the item: it is the sum of filled purchase lines less the lines of
// invoices that are not void. Adding an item books its opening stock as one such line, and an
// update books the difference between the typed count and the stock. That is why many tests check
// bookedQuantities beside the listed figure in column 6. Loading a row locks the code and swaps
// Add for Update until the update succeeds or Cancel is clicked.
constexpr const char* kInventoryList = "inventoryListBox";

// Ordered by lineID, so the opening stock comes first and corrections follow in the order they
// were booked.
QVariantList bookedQuantities() {
    return query("select quantity from tblPurchaseOrderItems order by lineID");
}

TEST_F(Inventory, AddStoresTheItemListsItAndBooksItsOpeningStock) {
    addItem("widget", "1.2345", "9.999", "7");

    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(scalar("select itemID from tblInventoryItems"), "WIDGET");
    EXPECT_EQ(scalar("select unitCost from tblInventoryItems").toDouble(), 1.2345);
    EXPECT_EQ(scalar("select active from tblInventoryItems"), "Yes");
    // The list rounds the cost 1.2345 to 1.23 but keeps the third decimal of the price 9.999; the
    // table still holds the full cost, as checked above.
    EXPECT_THAT(listRow(window, kInventoryList, 0), ElementsAre("WIDGET", "Widget", "", "", "1.23", "9.999", "7"));
    for (const char* field : {"txtItemID", "txtItemName", "txtUnitCost", "txtUnitPrice", "txtInStock"})
        EXPECT_EQ(window->edit(field)->text(), "") << field;

    // The header and its one line, numbered below the seed rows.
    EXPECT_EQ(query("select poNumber from tblPurchaseOrders where status = 'Filled'"), QVariantList{-1001});
    // The line is priced at the unit cost, 1.2345, not at the selling price.
    EXPECT_EQ(query("select poNumber || '/' || lineID || '/' || itemID || '/' || quantity || '/' || price "
                    "from tblPurchaseOrderItems"),
              QVariantList{"-1001/1/WIDGET/7.0/1.2345"});
    EXPECT_EQ(scalar("select active from tblPurchaseOrders where poNumber = -1001"), "Yes");
    EXPECT_FALSE(scalar("select poDate from tblPurchaseOrders where poNumber = -1001").toString().isEmpty());

    // In adding, an empty stock field counts as 0 and a line of 0.0 is still booked, under the
    // next lower order number. In updating, an empty field is refused, as the Emptied case below
    // shows.
    addItem("gadget", "2", "3", "");
    EXPECT_EQ(query("select poNumber || '/' || lineID || '/' || quantity from tblPurchaseOrderItems order by lineID"),
              (QVariantList{"-1001/1/7.0", "-1002/2/0.0"}));
    EXPECT_EQ(column(kInventoryList, 6), (QStringList{"7", "0"}));
}

struct CorrectionCase {
    const char* name;
    std::optional<QString> typed;  // none: the field is left as loaded
    // The quantity of the correction line; none means that no line may be added, not a line of 0.
    std::optional<double> booked;
    const char* stockAfter;
    QStringList said = {};
};

void PrintTo(const CorrectionCase& c, std::ostream* os) { *os << c.name; }

class StockCorrection : public CatalogFixture, public ::testing::WithParamInterface<CorrectionCase> {};

TEST_P(StockCorrection, UpdateBooksTheDifferenceToTheShownStock) {
    const CorrectionCase& c = GetParam();
    addItem("widget", "1", "2", "7");
    doubleClickRow(kInventoryList, 0);
    ASSERT_EQ(window->edit("txtInStock")->text(), "7");
    if (c.typed) type("txtInStock", *c.typed);
    click("itemEdit");

    // The opening line must stay as it was, with the correction after it: typing 5 over 7 books 5
    // - 7 = -2, and typing 1,000 books 993.
    QVariantList expected{7.0};
    if (c.booked) expected << *c.booked;
    EXPECT_EQ(bookedQuantities(), expected);
    // The stock is added up in decimals as well: 7 and 1e-17 are listed as 7.00000000000000001,
    // where a sum of doubles would give 7.
    EXPECT_EQ(column(kInventoryList, 6), QStringList{c.stockAfter});
    EXPECT_EQ(shown(), c.said);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StockCorrection,
    ::testing::Values(CorrectionCase{"Higher", QString("10"), 3.0, "10"},
                      CorrectionCase{"Lower", QString("5"), -2.0, "5"},
                      CorrectionCase{"Same", QString("7"), std::nullopt, "7"},
                      CorrectionCase{"Untouched", std::nullopt, std::nullopt, "7"},
                      CorrectionCase{"Zero", QString("0"), -7.0, "0"},
                      // An erased count is no count: it would write the whole stock off. The
                      // refusal says what is wrong.
                      CorrectionCase{"Emptied", QString(""), std::nullopt, "7",
                                     {"The count in stock is missing. Please enter it in digits with at most one "
                                      "point, such as 12.5."}},
                      // Read as the decimal typed, not the double nearest it.
                      CorrectionCase{"ATinyFraction", QString("7.00000000000000001"), 1e-17, "7.00000000000000001"},
                      // Grouped as amounts are shown.
                      CorrectionCase{"Grouped", QString("1,000"), 993.0, "1000"}),
    [](const auto& info) { return std::string(info.param.name); });

struct InvoiceCase {
    const char* status;
    const char* stock;
};

void PrintTo(const InvoiceCase& c, std::ostream* os) { *os << c.status; }

class InvoicedStock : public CatalogFixture, public ::testing::WithParamInterface<InvoiceCase> {};

// 7 bought less 2 invoiced gives 5 for an open or a paid invoice; a void one leaves 7.
TEST_P(InvoicedStock, ASavedInvoiceLowersTheStockUnlessVoid) {
    addItem("widget", "1", "2", "7");
    insertInvoiceLine("WIDGET", 2, GetParam().status);
    // A line for another code, which must not count here: if it did, the open case would show 7 -
    // 2 - 4 = 1.
    insertInvoiceLine("OTHER", 4, "Open");
    // The invoice lines go straight into the tables, so the list learns of them through this
    // signal.
    emit app::state().documentSaved(app::Document::Invoice);
    EXPECT_EQ(column(kInventoryList, 6), QStringList{GetParam().stock});
}

INSTANTIATE_TEST_SUITE_P(Cases, InvoicedStock,
                         ::testing::Values(InvoiceCase{"Open", "5"}, InvoiceCase{"Paid", "5"},
                                           InvoiceCase{"Void", "7"}),
                         [](const auto& info) { return std::string(info.param.status); });

TEST_F(Inventory, UpdateWithTheStockUntouchedDoesNotUndoASaleMadeMeanwhile) {
    addItem("widget", "1", "2", "7");
    doubleClickRow(kInventoryList, 0);
    // The sale comes after loading, so the form still shows 7 while the stock is 5. Comparing the
    // two would book +2 and cancel the sale; an untouched field must therefore book nothing.
    insertInvoiceLine("WIDGET", 2, "Open");
    type("txtItemName", "Renamed widget");
    click("itemEdit");

    EXPECT_EQ(bookedQuantities(), QVariantList{7.0});
    EXPECT_EQ(scalar("select itemName from tblInventoryItems"), "Renamed widget");
    EXPECT_EQ(column(kInventoryList, 6), QStringList{"5"});
}

// The double nearest 0.82345678901230016 reads back as 0.8234567890123001.
TEST_F(Inventory, TheStockShownTypedAgainInOtherDigitsBooksNothing) {
    // The two lines add up to 0.82345678901230016, more digits than a double near that value can
    // tell apart.
    addItem("widget", "1", "2", "0.8234567890123");
    insertFilledPurchaseLine("WIDGET", 1.6e-16);
    doubleClickRow(kInventoryList, 0);
    ASSERT_EQ(window->edit("txtInStock")->text(), "0.82345678901230016");
    // The same decimal with a zero added, so the text differs but the value does not. Read as the
    // double 0.8234567890123001, it would differ by -6e-17 and book a correction.
    type("txtInStock", "0.823456789012300160");
    click("itemEdit");

    EXPECT_EQ(bookedQuantities(), (QVariantList{0.8234567890123, 1.6e-16}));
    EXPECT_EQ(column(kInventoryList, 6), QStringList{"0.82345678901230016"});
}

TEST_F(Inventory, LoadingAndUpdatingNeverRoundsTheStoredCostOrPrice) {
    addItem("widget", "1.2345", "9.999", "7");
    addItem("gadget", "1234.5", "12", "1");
    EXPECT_EQ(column(kInventoryList, 4), (QStringList{"1.23", "1,234.50"}));

    doubleClickRow(kInventoryList, 0);
    EXPECT_EQ(window->edit("txtItemID")->text(), "WIDGET");
    EXPECT_EQ(window->edit("txtUnitCost")->text(), "1.2345");
    EXPECT_EQ(window->edit("txtUnitPrice")->text(), "9.999");
    // The code identifies the row to update, so it cannot be edited while an item is loaded.
    EXPECT_FALSE(window->edit("txtItemID")->isEnabled());
    EXPECT_FALSE(window->button("itemAdd")->isEnabled());
    EXPECT_TRUE(window->button("itemEdit")->isEnabled());
    type("txtItemName", "Blue widget");
    click("itemEdit");
    // Had the form been filled from the list, the cost would come back as 1.23 and this update
    // would have stored it.
    EXPECT_EQ(query("select unitCost || '/' || unitPrice || '/' || itemName from tblInventoryItems where itemID = ?",
                    {"WIDGET"}),
              QVariantList{"1.2345/9.999/Blue widget"});
    EXPECT_TRUE(window->edit("txtItemID")->isEnabled());
    EXPECT_TRUE(window->button("itemAdd")->isEnabled());
    EXPECT_FALSE(window->button("itemEdit")->isEnabled());
    EXPECT_FALSE(window->button("itemDeactivate")->isEnabled());

    doubleClickRow(kInventoryList, 1);
    // The form pads to two decimals as the list does, but without the grouping comma: 1234.50
    // against 1,234.50.
    EXPECT_EQ(window->edit("txtUnitCost")->text(), "1234.50");
    EXPECT_EQ(window->edit("txtUnitPrice")->text(), "12.00");
}

TEST_F(Inventory, AnEmptyCodeIsRefused) {
    addItem("", "1", "2", "7");
    EXPECT_THAT(shown(), ElementsAre(catalog::kInventoryTab.codeMissing));
    EXPECT_EQ(scalar("select COUNT(*) from tblInventoryItems"), 0);
    // A refusal leaves the other fields as typed, so that only the code has to be filled in.
    EXPECT_EQ(window->edit("txtUnitCost")->text(), "1");
}

class ApostropheCodes : public CatalogFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(ApostropheCodes, AreStoredAndFoundLiterally) {
    const QString code = GetParam();
    // A second item with an ordinary code is needed to catch quoting errors: pasted into a
    // condition, x' OR '1'='1 would be true for each row, and the update below would rename this
    // item too.
    addItem("plain", "1", "2", "1", "Plain");
    addItem(code, "1", "2", "4", "Quoted");
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(query("select itemID from tblInventoryItems order by lineID"), (QVariantList{"PLAIN", code.toUpper()}));
    EXPECT_EQ(column(kInventoryList, 6), (QStringList{"1", "4"}));

    doubleClickRow(kInventoryList, 1);
    type("txtItemName", "Renamed");
    type("txtInStock", "6");
    click("itemEdit");
    EXPECT_EQ(query("select itemName from tblInventoryItems order by lineID"), (QVariantList{"Plain", "Renamed"}));
    EXPECT_EQ(column(kInventoryList, 6), (QStringList{"1", "6"}));

    // Codes are compared in capitals, so the lower-case spelling is the same code and is refused.
    addItem(code.toLower(), "1", "2", "4");
    EXPECT_THAT(shown(), ElementsAre(catalog::kInventoryTab.codeInUse));
}

INSTANTIATE_TEST_SUITE_P(Codes, ApostropheCodes, ::testing::Values("o'brien", "x' OR '1'='1"));

TEST_F(Inventory, WithTheDatabaseFileMissingAddReportsAndWritesNothing) {
    ASSERT_TRUE(QFile::remove(db::databaseFilePath()));
    addItem("widget", "1", "2", "7");

    // Adding an item reports the failed connection twice, adding a service once.
    EXPECT_THAT(shown(), ElementsAre(app::kConnectIssue, app::kConnectIssue));
    // SQLite by default creates a file it is asked to open, so a careless connection would leave a
    // new, empty database here.
    EXPECT_FALSE(QFile::exists(db::databaseFilePath()));
    EXPECT_EQ(window->edit("txtItemID")->text(), "widget");
    EXPECT_EQ(window->edit("txtInStock")->text(), "7");
    EXPECT_EQ(window->list(kInventoryList)->listCount(), 0);
}

TEST_F(Inventory, CancelEmptiesTheFormAndReturnsToAdding) {
    addItem("widget", "1", "2", "7");
    doubleClickRow(kInventoryList, 0);
    click("itemCancel");
    EXPECT_EQ(window->edit("txtItemID")->text(), "");
    EXPECT_EQ(window->edit("txtInStock")->text(), "");
    EXPECT_TRUE(window->edit("txtItemID")->isEnabled());
    EXPECT_TRUE(window->button("itemAdd")->isEnabled());
    EXPECT_FALSE(window->button("itemEdit")->isEnabled());
    EXPECT_FALSE(window->button("itemDeactivate")->isEnabled());
    // The loaded 7 is dropped with the form: Cancel books no correction.
    EXPECT_EQ(bookedQuantities(), QVariantList{7.0});
}

}  // namespace
}  // namespace catalog_tests
