// The items a saved invoice's lines name are read again alone, with their stock, and stand in the
// Inventory list where reading every item puts them; items added and deactivated likewise.
#include "CatalogFixture.h"
#include "app/AppState.h"
#include "app/TabPanel.h"
#include "catalog/CatalogueTab.h"
#include "catalog/DeactivateWindows.h"

namespace catalog_tests {
namespace {

constexpr const char* kItemsOfTheTab = "inventoryListBox";

class StockWritten : public CatalogFixture {
protected:
    QStringList rows() const {
        QStringList rows;
        const platform::Listbox* list = window->list(kItemsOfTheTab);
        for (int row = 0; row < list->listCount(); ++row) rows << testing_support::listRow(list, row).join('|');
        return rows;
    }
    QStringList readAgain() {
        window->inventoryTab().listRefresh();
        return rows();
    }
    void saved(const QStringList& codes) {
        emit app::state().documentSaved(app::Document::Invoice, {codes, app::ChangedRows::of({})});
    }
};

// The list's rows but those of the items named stay as they were read.
TEST_F(StockWritten, TheItemsOfASavedInvoiceShowTheirStockAsReadingEveryItemShowsIt) {
    for (const char* code : {"A-1", "B-2", "C-3"}) addItem(code, "1", "2", "10");
    const QStringList before = rows();
    insertInvoiceLine("A-1", 3, "Open");
    insertInvoiceLine("B-2", 2.5, "Open");
    insertInvoiceLine("C-3", 1, "Open");
    saved({"A-1", "B-2"});
    const QStringList written = rows();
    EXPECT_EQ(written.value(0).section('|', 6), "7");
    EXPECT_EQ(written.value(1).section('|', 6), "7.5");
    EXPECT_EQ(written.value(2), before.value(2));

    execute("update tblInvoiceItems set status = 'Void' where itemID = 'A-1'");
    saved({"A-1", "C-3"});
    EXPECT_EQ(rows(), readAgain());
    EXPECT_EQ(rows().value(0).section('|', 6), "10");
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(StockWritten, ItemsAddedUpdatedAndDeactivatedStandWhereReadingEveryItemPutsThem) {
    for (const char* code : {"A-1", "B-2", "C-3", "D-4"}) addItem(code, "1", "2", "4");
    doubleClickRow(kItemsOfTheTab, 2);
    type("txtItemName", "Renamed");
    type("txtInStock", "9");
    click("itemEdit");
    doubleClickRow(kItemsOfTheTab, 1);
    click("itemDeactivate");
    click(catalog::confirmInventoryDeactivate::ifOpen(), "saveYes");
    settle();
    const QStringList written = rows();
    ASSERT_EQ(written.size(), 3);
    EXPECT_EQ(written.value(1), "C-3|Renamed|||1.00|2.00|9");
    EXPECT_EQ(written, readAgain());
}

}  // namespace
}  // namespace catalog_tests
