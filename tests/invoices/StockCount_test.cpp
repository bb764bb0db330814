// A stock figure typed on the Inventory tab is a count: with an invoice of 2.5 widgets saved on
// the Invoice tab while the item was loaded showing 10, Update makes the stock what was typed,
// a field left as loaded books nothing, and one erased is no count: only a typed 0 writes the
// stock off.
#include "InvoiceFixture.h"
#include "app/TabPanel.h"
#include <optional>

namespace invoices_testing {
namespace {

struct CountCase {
    const char* name;
    std::optional<QString> typed;  // none: only the name is changed
    QVariantList booked;           // after the opening 10
    const char* stockAfter;
    QStringList said = {};
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class StockCount : public InvoiceTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(StockCount, UpdateAfterASaleMakesTheStockTheFigureTyped) {
    const CountCase& c = GetParam();
    showPage(app::InventoryPage);
    testing_support::doubleClickRow(window->list("inventoryListBox"), 0);
    ASSERT_EQ(text("txtInStock"), "10");

    showDocumentPage();
    chooseCustomer("Beta");
    type("txtCode", "widget");
    click("invoiceItem");
    type("txtQuantity", "2.5");
    click("invoiceAddItem");
    click("invoiceSave");
    ASSERT_EQ(stockShown("WIDGET"), "7.5");

    showPage(app::InventoryPage);
    ASSERT_EQ(text("txtInStock"), "10");
    if (c.typed) type("txtInStock", *c.typed);
    else type("txtItemName", "Green widget");
    click("itemEdit");

    EXPECT_EQ(query("select quantity from tblPurchaseOrderItems order by lineID"), QVariantList{10.0} + c.booked);
    EXPECT_EQ(stockShown("WIDGET"), c.stockAfter);
    EXPECT_EQ(shown(), c.said);
}

INSTANTIATE_TEST_SUITE_P(Cases, StockCount,
                         ::testing::Values(CountCase{"Lower", QString("9"), {1.5}, "9"},
                                           CountCase{"TheFigureLoaded", QString("10"), {2.5}, "10"},
                                           CountCase{"TheStockNow", QString("7.5"), {}, "7.5"},
                                           CountCase{"Zero", QString("0"), {-7.5}, "0"},
                                           CountCase{"Emptied", QString(""), {}, "7.5",
                                                     {"The count in stock is missing. Please enter it in digits "
                                                      "with at most one point, such as 12.5."}},
                                           CountCase{"Untouched", std::nullopt, {}, "7.5"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace invoices_testing
