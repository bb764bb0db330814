/*
 * Lists the inactive items and makes a chosen one active again. The choice travels through the
 * hidden txtItemID field: a double-click copies the row's code into it, and the Reactivate button
 * reads it from there. After a successful change the field is emptied, then this list and the one
 * on the open Inventory tab are read again.
 */
#include "ReactivateInventory.h"
#include "CatalogueRows.h"
#include "InventoryTab.h"
#include "app/Menu.h"
#include "app/StockRule.h"
#include "db/Database.h"
#include "platform/Conversions.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"

namespace catalog {

namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::EventKind;

// Parent of the list and the hint below it; the hidden code field and the buttons sit directly on
// the window.
constexpr const char* kFrame = "GroupBox1";

const ControlRow kRows[] = {
    {"StaticText1", ControlKind::Label, nullptr, -1, 20, 14, 560, 20,
     "Double-click the item you would like to reactivate. Then click the \"Reactivate\" button.",
     {.textAlign = 1}, {}},
    {kFrame, ControlKind::GroupBox, nullptr, -1, 20, 46, 560, 197, "Deactivated Inventory Items", {}, {}},
    {"inventoryListBox", ControlKind::Listbox, kFrame, -1, 36, 77, 528, 150,
     "ItemID\tItem Name\tDescription\tUnit\tUnit Cost\tPrice\tIn Stock",
     {.columnWidths = "12%,14%,28%,12%,12%,10%,12%"},
     {{{EventKind::Open, "inventoryListBox_Open"}, {EventKind::DoubleClick, "inventoryListBox_DoubleClick"}}}},
    {"StaticText2", ControlKind::Label, kFrame, -1, 183, 224, 234, 19, "Double-click an item to edit that item",
     {.textSize = 10, .textAlign = 1}, {}},
    {"txtItemID", ControlKind::EditField, nullptr, -1, 260, 35, 80, 22, "", {.hidden = true, .disabled = true}, {}},
    {"PushButton1", ControlKind::PushButton, nullptr, -1, 183, 255, 97, 20, "Reactivate", {.isDefault = true},
     {{{EventKind::Action, "PushButton1_Action"}}}},
    {"PushButton2", ControlKind::PushButton, nullptr, -1, 348, 255, 69, 20, "Close", {},
     {{{EventKind::Action, "PushButton2_Action"}}}},
};

}  // namespace

const char* const confirmReactivateInventory::kSelectItem = "Please select an item to reactivate.";

// The refresh comes after build because it fills the list control that build creates from the
// rows.
confirmReactivateInventory::confirmReactivateInventory() : ControlWindow("Reactivate Inventory", 600, 315) {
    setObjectName("confirmReactivateInventory");
    on("inventoryListBox_Open", [this] { inventoryListBox_Open(); });
    on("inventoryListBox_DoubleClick", [this] { listInventoryDetails(); });
    on("PushButton1_Action", [this] { PushButton1_Action(); });
    on("PushButton2_Action", [this] { PushButton2_Action(); });
    build(kRows);
    setResizable(true);
    app::Menu().attachTo(this);
    inventoryListRefresh();
}

// The ranges follow the cell order used in inventoryListRefresh: code, then name, description and
// unit, then cost, price and stock.
void confirmReactivateInventory::inventoryListBox_Open() {
    platform::Listbox* list = this->list("inventoryListBox");
    list->setColumnAlignment(0, 2);
    for (int column = 1; column <= 3; ++column) list->setColumnAlignment(column, 1);
    for (int column = 4; column <= 6; ++column) list->setColumnAlignment(column, 3);
}

// Mirrors the Inventory tab's refresh but selects items with Active "No", and shows cost and price
// through Str instead of amountForList. The list is emptied first, so it stays empty when no
// connection can be made.
void confirmReactivateInventory::inventoryListRefresh() {
    platform::Listbox* list = this->list("inventoryListBox");
    list->deleteAllRows();
    auto connection = db::connectOrReport(db::kConnectIssue);
    if (!connection) return;
    for (db::RecordSet items = connection->select(
             "select * FROM tblInventoryItems WHERE itemID <> ? and Active = ? order by lineID",
             {QStringLiteral("Select Item..."), QStringLiteral("No")});
         !items.eof(); items.moveNext()) {
        const QString code = items.field("itemID").stringValue();
        list->addRow({code, items.field("itemName").stringValue(), items.field("itemDescription").stringValue(),
                      items.field("unit").stringValue(), platform::Str(items.field("unitCost").doubleValue()),
                      platform::Str(items.field("unitPrice").doubleValue()),
                      platform::Str(app::stockOnHand(*connection, code))});
    }
}

// Choosing changes nothing in the database. Without a selected row or a connection, an earlier
// choice stays in the hidden field.
void confirmReactivateInventory::listInventoryDetails() {
    const platform::Listbox* list = this->list("inventoryListBox");
    const int row = list->listIndex();
    if (row < 0) return;
    // The connection is not used for reading; the attempt just decides whether the choice is
    // accepted.
    if (!db::connectOrReport(db::kConnectIssue)) return;
    edit("txtItemID")->setText(list->cell(row, 0));
}

// Expects a chosen code, which PushButton1_Action checks beforehand. If the connection or the
// change fails, the code stays in the field, so the button can be pressed again without another
// double-click.
void confirmReactivateInventory::reactivateItem() {
    const QString code = edit("txtItemID")->text().toUpper();
    auto connection = db::connectOrReport(db::kConnectIssue);
    if (!connection) return;
    if (!setActiveState(*connection, Catalogue::Items, code, "Yes")) {
        platform::MsgBox(platform::kUnexpectedErrorText);
        return;
    }
    connection.reset();
    // Emptied so that the next press of the button asks for a new selection instead of repeating
    // this item.
    edit("txtItemID")->setText(QString());
    inventoryListRefresh();
    // The main window may be closed, in which case there is no tab to refresh.
    if (InventoryTab* tab = InventoryTab::ofOpenMainWindow()) tab->inventoryListRefresh();
}

// A highlighted row is not enough: the hidden field is filled by a double-click, so a single click
// still leads to this message.
void confirmReactivateInventory::PushButton1_Action() {
    if (edit("txtItemID")->text().isEmpty()) {
        platform::MsgBox(kSelectItem);
        return;
    }
    reactivateItem();
}

void confirmReactivateInventory::PushButton2_Action() {
    platform::SingleWindow<confirmReactivateInventory>::closeIfOpen();
}

}  // namespace catalog
