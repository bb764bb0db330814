// A line's price is shown with all its decimals where it has more than two, beside the amount it
// makes: a stored line loaded again, a stored line picked into the entry fields, and a line an
// estimate turned into; an unedited line is saved back as it was stored.
#include "InvoiceFixture.h"
#include "app/TabPanel.h"
#include <QCoreApplication>

namespace invoices_testing {
namespace {

using PricesInFull = InvoiceTest;

constexpr int kPriceColumn = 4;
constexpr int kAmountColumn = 7;

TEST_F(PricesInFull, ALoadedLineShowsItsPriceInFullAndIsSavedBackUnchanged) {
    saveDocument("Alpha", {{"A third decimal", "0.337", "3"},
                           {"Grouped", "1234.5", "1"},
                           {"Four decimals", "1234.5678", "2"},
                           {"Whole", "2", "1"},
                           {"Widest", "123456789.12345678", "1"}});
    const QVariantList prices = query("select price from tblInvoiceItems order by lineID");
    const QVariantList quantities = query("select quantity from tblInvoiceItems order by lineID");
    arrowDown();

    const platform::Listbox* list = window->list("invoiceList");
    // The columns take their widths once the rows shown are laid out.
    QCoreApplication::processEvents();
    EXPECT_EQ(testing_support::column(list, kPriceColumn),
              (QStringList{"0.337", "1,234.50", "1,234.5678", "2.00", "123,456,789.12345678"}));
    EXPECT_EQ(testing_support::column(list, kAmountColumn),
              (QStringList{"1.01", "1,234.50", "2,469.14", "2.00", "123,456,789.12"}));
    for (int row = 0; row < list->listCount(); ++row)
        EXPECT_LE(list->sizeHintForIndex(list->model()->index(row, kPriceColumn)).width(),
                  list->columnWidth(kPriceColumn))
            << "the price of row " << row << " is shown whole";

    doubleClickRow(0);
    EXPECT_EQ(text("txtPrice"), "0.337");
    type("txtQuantity", "4");
    click("invoiceEditItem");
    EXPECT_EQ(row(0)[kPriceColumn], "0.337");
    EXPECT_EQ(row(0)[kAmountColumn], "1.35");
    click("invoiceSaveChanges");
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();

    EXPECT_EQ(query("select price from tblInvoiceItems order by lineID"), prices);
    QVariantList edited = quantities;
    edited[0] = 4.0;
    EXPECT_EQ(query("select quantity from tblInvoiceItems order by lineID"), edited);
}

// In a narrow field, as a field the form filled: 999,999,999.999 reads from its first digit.
TEST_F(PricesInFull, APriceLookedUpOrPickedShowsFromItsFirstDigit) {
    execute("update tblInventoryItems set unitPrice = 999999999.999 where itemID = 'WIDGET'");
    chooseCustomer("Alpha");
    type("txtCode", "widget");
    click("invoiceItem");
    EXPECT_EQ(text("txtPrice"), "999999999.999");
    EXPECT_EQ(window->edit("txtPrice")->cursorPosition(), 0);

    saveDocument("Alpha", {{"Four decimals", "1234.5678", "1234.125"}});
    arrowDown();
    doubleClickRow(0);
    for (const char* field : {"txtPrice", "txtQuantity", "txtTaxRate", "txtDiscount"})
        EXPECT_EQ(window->edit(field)->cursorPosition(), 0) << field;
    EXPECT_EQ(text("txtQuantity"), "1234.125");
}

TEST_F(PricesInFull, AnEstimatesLineIsConvertedWithItsPriceAsStored) {
    showPage(app::EstimatePage);
    testing_support::choose(window->popup("estCustomer"), "Alpha");
    type("estTaxRate", "0");
    for (const auto& [price, quantity] : {std::pair{"1.006", "1000"}, {"12.5", "2"}, {"60", "1.5"}}) {
        type("estDescription", "Line");
        type("estPrice", price);
        type("estQuantity", quantity);
        click("estimateAddItem");
    }
    click("convertEstimateToInvoiceButton");
    ASSERT_EQ(window->tabPanel(app::kTabPanelName)->value(), app::InvoicePage);

    EXPECT_EQ((QStringList{row(0)[kPriceColumn], row(0)[kAmountColumn]}), (QStringList{"1.006", "1,006.00"}));
    EXPECT_EQ((QStringList{row(1)[kPriceColumn], row(1)[kAmountColumn]}), (QStringList{"12.5", "25.00"}));
    EXPECT_EQ((QStringList{row(2)[kPriceColumn], row(2)[kAmountColumn]}), (QStringList{"60", "90.00"}));
}

}  // namespace
}  // namespace invoices_testing
