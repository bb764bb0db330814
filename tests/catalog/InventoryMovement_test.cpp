// Movement rows for the item lines of the invoice on the Invoice tab, written only into a
// database that has the movement table.
#include "CatalogFixture.h"
#include "app/AppState.h"
#include "app/documents/DocumentEditor.h"
#include "catalog/InventoryMovement.h"
#include "platform/Conversions.h"
#include <gmock/gmock.h>

namespace catalog_tests {
namespace {

using ::testing::ElementsAre;
using Movement = CatalogFixture;

// Fills the invoice list with two item lines and one service line, reads the tab back through
// shownInvoice and hands the result to saveInventoryMovement. The tests then look at the messages
// and at the movement table, which they create themselves where they need it. In a row, cell 1 is
// the item, cell 2 the service and cell 5 the quantity.
void fillInvoiceLines(platform::ControlWindow* window) {
    platform::Listbox* lines = window->list("invoiceList");
    lines->deleteAllRows();
    const auto line = [](const char* item, const char* service, const char* quantity) {
        return QStringList{"", item, service, "text", "1.00", quantity, "0.00", "1.00", "New",
                           "0", "0",  "0",     "",      "0"};
    };
    lines->addRow(line("widget", "", "2"));
    lines->addRow(line("", "REPAIR", "1"));
    lines->addRow(line("GADGET", "", "1.5"));
}

// What the Invoice tab shows, as the movement takes it.
catalog::InvoiceMovement shownInvoice() {
    const app::InvoiceTabView* invoice = app::state().invoiceTab();
    return {invoice->invoiceDate(), invoice->customerPair().chosenId(), invoice->lines()};
}

TEST_F(Movement, WithoutTheTableNothingIsWrittenOrShown) {
    fillInvoiceLines(window);
    // A date that would be reported if the table existed: the empty message list below shows that
    // the missing table ends the work without a word about it.
    window->edit("txtDate")->setText("not a date");
    catalog::saveInventoryMovement(shownInvoice());
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(scalar("select COUNT(*) from sqlite_master where name like 'tblInventoryMovement'"), 0);
}

TEST_F(Movement, ItemLinesBecomeNumberedRows) {
    execute("create table tblInventoryMovement(movementID integer PRIMARY KEY, customerID integer, itemID varchar, "
            "movementDate date, quantity double)");
    // Numbering goes on from the highest movementID, so with 4 present the new rows get 5 and 6.
    execute("insert into tblInventoryMovement (movementID) values (4)");
    fillInvoiceLines(window);
    window->edit("txtDate")->setText(platform::ShortDate(QDate(2024, 3, 9)));
    catalog::saveInventoryMovement(shownInvoice());

    EXPECT_TRUE(shown().isEmpty());
    // The REPAIR line has no item and gets no row and no number. Codes are stored in capitals, and
    // the customer is 0 as none was chosen.
    EXPECT_EQ(query("select movementID || '/' || customerID || '/' || itemID || '/' || movementDate || '/' || quantity "
                    "from tblInventoryMovement where movementID > 4 order by movementID"),
              (QVariantList{"5/0/WIDGET/2024-03-09 00:00:00/2.0", "6/0/GADGET/2024-03-09 00:00:00/1.5"}));

    window->edit("txtDate")->setText("not a date");
    catalog::saveInventoryMovement(shownInvoice());
    EXPECT_THAT(shown(), ElementsAre(app::documents::kDateNotValid));
    // The seed row, two rows from the first save and two from the second: the message about the
    // date does not keep the rows from being written.
    EXPECT_EQ(scalar("select COUNT(*) from tblInventoryMovement"), 5);
}

}  // namespace
}  // namespace catalog_tests
