/*
 * Runs both reactivation windows, one for inventory items and one for services, through a single
 * base class. What differs between them, such as control rows, column set, messages and the signal
 * to send, sits in two constant ReactivationKind values. Data flows from listRefresh(), which
 * loads the inactive entries, through listDetails(), which puts the chosen code into a hidden
 * field, to reactivate(), which writes the new state, refills the list and emits the kind's
 * signal. The control names in a kind must match those in its rows, because controls and handlers
 * are found by name.
 */
#include "ReactivateWindows.h"
#include "app/AppState.h"
#include "app/BooksBusy.h"
#include "app/ConnectOrReport.h"
#include "app/StockRule.h"
#include "app/Menu.h"
#include "platform/Messages.h"
#include "platform/controls/ListColumn.h"

namespace catalog {

namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::EventKind;

// The seven titles and seven widths follow the order in which listRefresh() builds its columns:
// code, name, description, unit, cost, price, stock. Changing the order here alone would put
// values under the wrong title.
const ControlRow kReactivateInventoryRows[] = {
    {"StaticText1", ControlKind::Label, nullptr, -1, 20, 14, 560, 20,
     "Double-click the item you would like to reactivate. Then click the \"Reactivate\" button.",
     {.textAlign = 1}, {}},
    {"GroupBox1", ControlKind::GroupBox, nullptr, -1, 20, 46, 560, 197, "Deactivated Inventory Items", {}, {}},
    {"inventoryListBox", ControlKind::Listbox, "GroupBox1", -1, 36, 77, 528, 150,
     "ItemID\tItem Name\tDescription\tUnit\tUnit Cost\tPrice\tIn Stock",
     {.columnWidths = "code,rest,rest,code,fit,fit,fit"},
     {{{EventKind::Open, "inventoryListBox_Open"}, {EventKind::DoubleClick, "inventoryListBox_DoubleClick"}}}},
    {"StaticText2", ControlKind::Label, "GroupBox1", -1, 183, 224, 234, 19, "Double-click an item to edit that item",
     {.textSize = 10, .textAlign = 1}, {}},
    {"txtItemID", ControlKind::EditField, nullptr, -1, 260, 35, 80, 22, "", {.hidden = true, .disabled = true}, {}},
    {"PushButton1", ControlKind::PushButton, nullptr, -1, 183, 255, 97, 20, "Reactivate", {.isDefault = true},
     {{{EventKind::Action, "PushButton1_Action"}}}},
    {"PushButton2", ControlKind::PushButton, nullptr, -1, 348, 255, 69, 20, "Close", {},
     {{{EventKind::Action, "PushButton2_Action"}}}},
};

// Five columns only: cost and stock are left out, so the price is column 4 here but column 5 in
// the inventory list.
const ControlRow kReactivateServiceRows[] = {
    {"StaticText1", ControlKind::Label, nullptr, -1, 20, 14, 560, 20,
     "Double-click the service you would like to reactivate. Then click the \"Reactivate\" button.",
     {.textAlign = 1}, {}},
    {"GroupBox12", ControlKind::GroupBox, nullptr, -1, 20, 46, 560, 197, "Deactivated Services", {}, {}},
    {"serviceListBox", ControlKind::Listbox, "GroupBox12", -1, 36, 76, 528, 151,
     "Service ID\tItem Name\tDescription\tUnit\tPrice", {.columnWidths = "code,rest,rest,code,fit"},
     {{{EventKind::Open, "serviceListBox_Open"}, {EventKind::DoubleClick, "serviceListBox_DoubleClick"}}}},
    {"StaticText74", ControlKind::Label, "GroupBox12", -1, 183, 224, 234, 19, "Double-click a service to edit that service",
     {.textSize = 10, .textAlign = 1}, {}},
    {"txtServiceID", ControlKind::EditField, nullptr, -1, 245, 31, 110, 24, "",
     {.hidden = true, .disabled = true, .limitText = 12}, {}},
    {"PushButton1", ControlKind::PushButton, nullptr, -1, 183, 255, 97, 20, "Reactivate", {.isDefault = true},
     {{{EventKind::Action, "PushButton1_Action"}}}},
    {"PushButton2", ControlKind::PushButton, nullptr, -1, 348, 255, 69, 20, "Close", {},
     {{{EventKind::Action, "PushButton2_Action"}}}},
};

// The alignments are indexed by column, and all seven are used by this list. The signal and the
// close function are stored as pointers so that the shared base class can use them without knowing
// which window it serves.
const ReactivationKind kReactivateInventory{
    .catalogue = Catalogue::Items,
    .windowName = "confirmReactivateInventory",
    .title = "Reactivate Inventory",
    .rows = kReactivateInventoryRows,
    .list = "inventoryListBox",
    .codeField = "txtItemID",
    .listAlignments = {2, 1, 1, 1, 3, 3, 3},
    .listsCostAndStock = true,
    .selectMessage = "Please select an item to reactivate.",
    .reactivated = &app::AppState::itemsChanged,
    .closeWindow = platform::SingleWindow<confirmReactivateInventory>::closeIfOpen,
};

// Only the first five alignments belong to columns of this list; the two trailing zeros fill up
// the fixed array of seven.
const ReactivationKind kReactivateServices{
    .catalogue = Catalogue::Services,
    .windowName = "confirmReactivateService",
    .title = "Reactivate Service",
    .rows = kReactivateServiceRows,
    .list = "serviceListBox",
    .codeField = "txtServiceID",
    .listAlignments = {2, 1, 1, 2, 3, 0, 0},
    .listsCostAndStock = false,
    .selectMessage = "Please select a service to reactivate.",
    .reactivated = &app::AppState::servicesChanged,
    .closeWindow = platform::SingleWindow<confirmReactivateService>::closeIfOpen,
};

}  // namespace

// The kind is kept by reference, not copied, so it must outlive the window. The two constants
// above do, as they have static storage.
ReactivationWindow::ReactivationWindow(const ReactivationKind& kind) : ControlWindow(kind.title, 600, 315), kind_(kind) {
    setObjectName(kind.windowName);
    // The handler name is put together from the list's name and must equal the event name in the
    // rows, for example "inventoryListBox_Open".
    on(platform::handlerName(kind.list, "Open"), [this] { listOpen(); });
    on(platform::handlerName(kind.list, "DoubleClick"), [this] { listDetails(); });
    on("PushButton1_Action", [this] { PushButton1_Action(); });
    // Closing goes through the kind because SingleWindow is a template on the concrete window
    // class, which this base class does not know.
    on("PushButton2_Action", [this] { kind_.closeWindow(); });
    build(kind.rows);
    setResizable(true);
    app::Menu().attachTo(this);
    listRefresh();
}

void ReactivationWindow::listOpen() {
    platform::Listbox* list = this->list(kind_.list);
    // The array lookup is unchecked, so a list with more than seven columns would read past the
    // end of listAlignments.
    for (int column = 0; column < list->columnCount(); ++column)
        list->setColumnAlignment(column, kind_.listAlignments[column]);
}

// Loads the entries as whole columns, not row by row, and hands them to the list in one call. The
// old rows go first, so after a failed connection the list is empty.
void ReactivationWindow::listRefresh() {
    platform::Listbox* list = this->list(kind_.list);
    list->deleteAllRows();
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    EntryColumns entries = entryColumnsInState(*connection, kind_.catalogue, QStringLiteral("No"));
    std::vector<std::optional<platform::Decimal>> stock;
    // Must run before the loop below, which moves the codes out of entries. For services the
    // vector stays empty and is not used.
    if (kind_.listsCostAndStock) stock = app::stockOnHandOf(*connection, entries.codes);
    // Everything needed is in memory by now, so the connection is not held while the list is being
    // filled.
    connection.reset();
    std::vector<platform::ListColumn> columns;
    // Fixes columns 0 to 3 as the text columns. The texts are moved, so entries must not be read
    // for them afterwards.
    for (platform::Utf8Texts* texts : {&entries.codes, &entries.names, &entries.descriptions, &entries.units})
        columns.push_back(platform::ListColumn::ofUtf8Texts(std::move(*texts)));
    // Numbers start at column 4, which the format loop below relies on. Items get cost 4, price 5
    // and stock 6, seven columns in all; services get only the price at 4, five in all.
    if (kind_.listsCostAndStock) columns.push_back(platform::ListColumn::ofNumbers(std::move(entries.costs)));
    columns.push_back(platform::ListColumn::ofNumbers(std::move(entries.prices)));
    if (kind_.listsCostAndStock) columns.push_back(platform::ListColumn::ofDecimals(std::move(stock)));
    // Plain numbers here, not the tabs' money texts.
    for (int column = 4; column < int(columns.size()); ++column) list->setColumnFormat(column, platform::plainNumberCell);
    list->setValueColumns(std::move(columns));
}

void ReactivationWindow::listDetails() {
    const platform::Listbox* list = this->list(kind_.list);
    const int row = list->listIndex();
    // Without a selected row, the code chosen earlier is kept.
    if (row < 0) return;
    if (!app::connectOrReport(app::kConnectIssue)) return;
    edit(kind_.codeField)->setText(list->cell(row, 0));
}

// Works on the code in the hidden field, so a listDetails() call has to come first. The field is
// emptied only after a successful write, which lets the user try again after a failure.
void ReactivationWindow::reactivate() {
    const QString code = edit(kind_.codeField)->text().toUpper();
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    if (!setActiveState(*connection, kind_.catalogue, code, QStringLiteral("Yes"))) {
        // The connection is still open at this point because the report is made from it.
        app::reportFailedWrite(*connection);
        return;
    }
    connection.reset();
    edit(kind_.codeField)->setText(QString());
    listRefresh();
    // Sent only after the write has succeeded, so listeners that reload will find the new state.
    // The parentheses around the member pointer access are required, because a call binds tighter
    // than the .* operator.
    emit (app::state().*kind_.reactivated)();
}

void ReactivationWindow::PushButton1_Action() {
    if (edit(kind_.codeField)->text().isEmpty()) {
        platform::MsgBox(kind_.selectMessage);
        return;
    }
    reactivate();
}

// These two stand below the kinds they read: within one source file, such objects are initialised
// from top to bottom.
const char* const confirmReactivateInventory::kSelectItem = kReactivateInventory.selectMessage;
const char* const confirmReactivateService::kSelectService = kReactivateServices.selectMessage;

confirmReactivateInventory::confirmReactivateInventory() : ReactivationWindow(kReactivateInventory) {}
confirmReactivateService::confirmReactivateService() : ReactivationWindow(kReactivateServices) {}

void showConfirmReactivateInventory() { platform::showInFront(confirmReactivateInventory::instance()); }
void showConfirmReactivateService() { platform::showInFront(confirmReactivateService::instance()); }

}  // namespace catalog
