/*
 * Connects the item form and its list to tblInventoryItems. Control events arrive by name: a
 * double-click loads a stored item and its stock into the form and switches from adding to
 * updating, and the save methods read the form back, write and empty it. Stock is not a column the
 * form writes; it is booked through writeStockPurchaseOrder and read back with stockOnHand. An
 * update relies on the stock figure remembered at loading, so listInventoryDetails has to run
 * before editInventoryItems.
 */
#include "InventoryTab.h"
#include "AmountText.h"
#include "CatalogueRows.h"
#include "DeactivateWindows.h"
#include "FormFields.h"
#include "StockPurchaseOrder.h"
#include "app/StockRule.h"
#include "app/Validators.h"
#include "db/Database.h"
#include "platform/Conversions.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"
#include "platform/controls/ControlWindow.h"

namespace catalog {

using app::universalMethods::markFieldValidity;
using app::universalMethods::validateDouble;

namespace {

// Points to the tab constructed last, not owned. It lets other windows, such as the reactivation
// window, refresh the list without holding a reference to the tab.
InventoryTab* openTab = nullptr;

}  // namespace

const char* const InventoryTab::kItemIDMissing = "You must input an Item ID before saving.";
const char* const InventoryTab::kItemIDInUse =
    "This Item ID is already in use. Please choose another Item ID.";

// The handlers capture this and the destructor does not unregister them, so the tab has to live as
// long as the window can raise these events. The names must match the event names in the control
// table.
InventoryTab::InventoryTab(platform::ControlWindow& window) : window_(window) {
    openTab = this;
    window.on("itemAdd_Action", [this] { itemAdd_Action(); });
    window.on("itemEdit_Action", [this] { itemEdit_Action(); });
    window.on("itemCancel_Action", [this] { itemCancel_Action(); });
    window.on("itemDeactivate_Action", [this] { itemDeactivate_Action(); });
    window.on("inventoryListBox_Open", [this] { inventoryListBox_Open(); });
    window.on("inventoryListBox_DoubleClick", [this] { inventoryListBox_DoubleClick(); });
    window.on("inventoryListBox_CellBackgroundPaint", platform::tintEvenRows);
    window.on("txtUnitCost_TextChange", [this] { txtUnitCost_TextChange(); });
    window.on("txtUnitPrice_TextChange", [this] { txtUnitPrice_TextChange(); });
    window.on("txtInStock_TextChange", [this] { txtInStock_TextChange(); });
}

// The comparison matters when a second tab was constructed before this one went: openTab then
// already points to the newer tab and must stay.
InventoryTab::~InventoryTab() {
    if (openTab == this) openTab = nullptr;
}

InventoryTab* InventoryTab::ofOpenMainWindow() { return openTab; }

QString InventoryTab::text(const char* field) const { return fieldText(window_, field); }

// Saving, updating and deactivating all take the code from here, so "ab-1" is looked up and stored
// as "AB-1" in each case.
QString InventoryTab::itemCode() const { return text("txtItemID").toUpper(); }

void InventoryTab::clearForm() {
    clearFields(window_, {"txtItemID", "txtItemName", "txtItemComment", "txtUnit", "txtUnitCost", "txtUnitPrice",
                          "txtInStock"});
}

// Undoes the switch made by listInventoryDetails, including the lock on the code field, without
// which no new code could be typed.
void InventoryTab::showAdding() {
    window_.button("itemAdd")->setEnabled(true);
    window_.button("itemEdit")->setEnabled(false);
    window_.button("itemDeactivate")->setEnabled(false);
    window_.edit("txtItemID")->setEnabled(true);
}

// Empties the list before connecting, so a failed connection leaves it empty rather than showing
// old rows. The row whose itemID is "Select Item..." is left out, and the rest come in lineID
// order.
void InventoryTab::inventoryListRefresh() {
    platform::Listbox* list = window_.list("inventoryListBox");
    list->deleteAllRows();
    auto connection = db::connectOrReport(db::kConnectIssue);
    if (!connection) return;
    for (db::RecordSet items = connection->select(
             "select * FROM tblInventoryItems WHERE itemID <> ? and Active = ? order by lineID",
             {QStringLiteral("Select Item..."), QStringLiteral("Yes")});
         !items.eof(); items.moveNext()) {
        // The code is kept as the first cell because listInventoryDetails reads it from there to
        // find the stored row again. Stock takes a separate stockOnHand call for each row.
        const QString code = items.field("itemID").stringValue();
        list->addRow({code, items.field("itemName").stringValue(), items.field("itemDescription").stringValue(),
                      items.field("unit").stringValue(),
                      amountForList(items.field("unitCost").doubleValue()),
                      amountForList(items.field("unitPrice").doubleValue()),
                      platform::Str(app::stockOnHand(*connection, code))});
    }
}

// Adds a new item together with its opening stock. A code already in use, a failed connection or a
// failed write returns early with the form still filled, so the user can correct it or try again.
void InventoryTab::saveInventoryItem() {
    const QDateTime moment = QDateTime::currentDateTime();
    auto connection = db::connectOrReport(db::kConnectIssue);
    if (!connection) return;
    const QString code = itemCode();
    if (!selectByCode(*connection, Catalogue::Items, code).eof()) {
        platform::MsgBox(kItemIDInUse);
        return;
    }
    db::Record item;
    item.column("itemID", code);
    item.column("itemName", text("txtItemName"));
    item.column("itemDescription", text("txtItemComment"));
    item.column("unit", text("txtUnit"));
    item.doubleColumn("unitCost", platform::CDbl(text("txtUnitCost")));
    item.doubleColumn("unitPrice", platform::CDbl(text("txtUnitPrice")));
    item.column("active", "Yes");
    // The item record above has no stock column, so the typed stock figure is stored through this
    // booking alone: "25" becomes an opening quantity of 25.
    const StockBooking opening{moment,
                               code,
                               text("txtItemName"),
                               text("txtItemComment"),
                               platform::CDbl(text("txtUnitCost")),
                               platform::CDbl(text("txtInStock"))};
    // An item and its opening stock are stored together or not at all.
    const bool written = db::inTransaction(*connection, [&] {
        // The && skips the stock booking when the item insert fails, and either failure makes the
        // whole transaction report false.
        return connection->insertRecord("tblInventoryItems", item) && writeStockPurchaseOrder(*connection, opening);
    });
    if (!written) {
        platform::MsgBox(platform::kUnexpectedErrorText);
        return;
    }
    // Lets go of this connection first; the list refresh that follows in itemAdd_Action opens its
    // own.
    connection.reset();
    clearForm();
}

// Works in two steps: the item row is rewritten, then a changed stock figure is booked as a
// difference. The code field is locked while an item is loaded, so the code found here is the
// loaded one.
void InventoryTab::editInventoryItems() {
    const QDateTime moment = QDateTime::currentDateTime();
    const QString code = itemCode();
    auto connection = db::connectOrReport(db::kConnectIssue);
    if (!connection) return;
    db::RecordSet item = selectByCode(*connection, Catalogue::Items, code);
    // When the row is no longer found, written starts as false, so nothing is booked and the error
    // message appears.
    bool written = !item.eof();
    if (written) {
        item.edit();
        item.setField("itemName", text("txtItemName"));
        item.setField("itemDescription", text("txtItemComment"));
        item.setField("unit", text("txtUnit"));
        item.setField("unitCost", platform::CDbl(text("txtUnitCost")));
        item.setField("unitPrice", platform::CDbl(text("txtUnitPrice")));
        written = item.update();
    }
    // Only a stock figure the user changed is booked, and against the figure the user was shown:
    // sales made since then must not be undone by saving a renamed item.
    const QString typedStock = text("txtInStock");
    // If 10 was loaded and the user types 7, the correction is -3. With 2 sold in the meantime the
    // stock goes from 8 to 5, so the sale still counts; storing 7 outright would lose it.
    const double correction = platform::CDbl(typedStock) - loadedStock_;
    // Both comparisons are needed. Retyping "10" as "10.0" changes the text but gives a correction
    // of 0, and an untouched text is skipped even if it converts to a slightly different number
    // than the stock it was made from.
    if (written && typedStock != loadedStockText_ && correction != 0) {
        const StockBooking booking{moment, code, text("txtItemName"), text("txtItemComment"),
                                   platform::CDbl(text("txtUnitCost")), correction};
        written = db::inTransaction(*connection, [&] { return writeStockPurchaseOrder(*connection, booking); });
    }
    if (!written) {
        // The form stays loaded, so the changes can be stored again.
        platform::MsgBox(platform::kUnexpectedErrorText);
        // loadedStock_ and loadedStockText_ are left alone here, so a second Update works out the
        // same correction again.
        return;
    }
    connection.reset();
    clearForm();
    showAdding();
}

// Loads the selected item for editing. With no selection, no connection or no stored row it
// returns before touching the form, so whatever was being typed survives.
void InventoryTab::listInventoryDetails() {
    const platform::Listbox* list = window_.list("inventoryListBox");
    const int row = list->listIndex();
    if (row < 0) return;
    auto connection = db::connectOrReport(db::kConnectIssue);
    if (!connection) return;
    // The stored row, not the list's rounded texts, so an Update never rounds cost or price.
    const QString code = list->cell(row, 0);
    const db::RecordSet item = selectByCode(*connection, Catalogue::Items, code);
    if (item.eof()) return;
    const double stock = app::stockOnHand(*connection, code);
    window_.edit("txtItemID")->setText(code);
    window_.edit("txtItemName")->setText(item.field("itemName").stringValue());
    setFieldText(window_, "txtItemComment", item.field("itemDescription").stringValue());
    window_.edit("txtUnit")->setText(item.field("unit").stringValue());
    window_.edit("txtUnitCost")->setText(amountForField(item.field("unitCost").doubleValue()));
    window_.edit("txtUnitPrice")->setText(amountForField(item.field("unitPrice").doubleValue()));
    window_.edit("txtInStock")->setText(platform::Str(stock));
    loadedStock_ = stock;
    // Read back from the field instead of reusing the Str result, so that Update compares two
    // texts that both came out of the same control.
    loadedStockText_ = text("txtInStock");
    window_.button("itemAdd")->setEnabled(false);
    platform::PushButton* update = window_.button("itemEdit");
    update->setVisible(true);
    update->setEnabled(true);
    window_.button("itemDeactivate")->setEnabled(true);
    // Update finds its row by the code in the form; a code edited after loading would aim the
    // changes at another item.
    window_.edit("txtItemID")->setEnabled(false);
}

// Marks the item inactive and keeps its row, which is why it can be reactivated later. If that
// fails, the form and the list stay as they were.
void InventoryTab::deactivateInventory() {
    const QString code = itemCode();
    auto connection = db::connectOrReport(db::kConnectIssue);
    if (!connection) return;
    if (!setActiveState(*connection, Catalogue::Items, code, "No")) {
        platform::MsgBox(platform::kUnexpectedErrorText);
        return;
    }
    // inventoryListRefresh connects for itself, so this connection is given up beforehand.
    connection.reset();
    clearForm();
    window_.button("itemAdd")->setEnabled(true);
    window_.button("itemEdit")->setEnabled(false);
    inventoryListRefresh();
    window_.edit("txtItemID")->setEnabled(true);
}

// Refuses just an empty code; a code in use is refused inside saveInventoryItem. The list is read
// again even after such a refusal, which also brings in changes made elsewhere.
void InventoryTab::itemAdd_Action() {
    if (text("txtItemID").isEmpty()) {
        platform::MsgBox(kItemIDMissing);
        return;
    }
    saveInventoryItem();
    inventoryListRefresh();
}

// The refresh does not depend on the outcome: after a failed update the form stays loaded while
// the list shows what is stored.
void InventoryTab::itemEdit_Action() {
    editInventoryItems();
    inventoryListRefresh();
}

void InventoryTab::itemCancel_Action() {
    clearForm();
    showAdding();
}

void InventoryTab::itemDeactivate_Action() { platform::showInFront(confirmInventoryDeactivate::instance()); }

void InventoryTab::inventoryListBox_DoubleClick() { listInventoryDetails(); }

// Column numbers follow the cell order of addRow: 0 is the code, 1 to 3 are name, description and
// unit, and 4 to 6 are cost, price and stock. A column inserted there shifts these ranges.
void InventoryTab::inventoryListBox_Open() {
    auto* list = window_.list("inventoryListBox");
    list->setColumnAlignment(0, 2);
    for (int column = 1; column <= 3; ++column) list->setColumnAlignment(column, 1);
    for (int column = 4; column <= 6; ++column) list->setColumnAlignment(column, 3);
}

void InventoryTab::txtUnitCost_TextChange() { markFieldValidity(window_.edit("txtUnitCost"), validateDouble); }
void InventoryTab::txtUnitPrice_TextChange() { markFieldValidity(window_.edit("txtUnitPrice"), validateDouble); }
void InventoryTab::txtInStock_TextChange() { markFieldValidity(window_.edit("txtInStock"), validateDouble); }

}  // namespace catalog
