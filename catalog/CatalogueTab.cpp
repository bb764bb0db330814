/*
 * Runs one catalogue tab, for items or for services, over a form and a list in the same window. A
 * CatalogueTabKind supplies the control names, messages and choices in which the two tabs differ,
 * and a null stockField switches off everything to do with stock. The form is either adding, with
 * the code open, or editing a row loaded from the list, with the code locked. Saves check the
 * typed figures first, then write in one transaction, then clear the form. The list is read whole
 * at first and when the catalogue changes as a whole, while a save, a deactivation or an invoice
 * replaces only the rows of the codes concerned.
 */
#include "CatalogueTab.h"
#include "AmountText.h"
#include "DeactivateWindows.h"
#include "FormFields.h"
#include "StockPurchaseOrder.h"
#include "app/AppState.h"
#include "app/BooksBusy.h"
#include "app/ConnectOrReport.h"
#include "app/FigureField.h"
#include "app/Menu.h"
#include "app/StockRule.h"
#include "app/TypedNumber.h"
#include "app/Validators.h"
#include "db/Database.h"
#include "platform/Conversions.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"
#include "platform/controls/ControlWindow.h"
#include "platform/controls/ListColumn.h"
#include "platform/controls/ListRows.h"
#include <cmath>

namespace catalog {

namespace {

// The list's columns of numbers: code, name, description and unit come first.
constexpr int kCostColumn = 4;
constexpr int kPriceColumn = 5;
// Without a stock column the keys take this place in listColumns.
constexpr int kStockColumn = 6;

// How a refusal names each figure of the form.
constexpr const char* kCostName = "cost";
constexpr const char* kPriceName = "price";
constexpr const char* kStockName = "count in stock";

// Every figure of the form is an amount or a count.
std::optional<platform::Decimal> typedAmount(const QString& text, const char* name,
                                             app::EmptyField empty = app::EmptyField::Zero) {
    // No value means the text was refused, and callers stop there. Unless told otherwise, an empty
    // field is asked for as zero, so a blank cost is stored as 0.
    return app::typedFigure(text, app::NumberForm::Decimal, name, empty);
}

}  // namespace

// Shown when the difference between the typed count and the stock has no finite double to be
// stored as.
const char* const kCountTooFar = "This count is too far from the stock on hand to be booked.";

// Having a stockField gives this tab its stock column, the opening purchase order of a new item
// and the booking of corrected counts. With no deactivateNeedsCode message, deactivateAction goes
// on to ask even when the code is empty.
const CatalogueTabKind kInventoryTab{
    .catalogue = Catalogue::Items,
    .codeField = "txtItemID",
    .nameField = "txtItemName",
    .descriptionField = "txtItemComment",
    .unitField = "txtUnit",
    .costField = "txtUnitCost",
    .priceField = "txtUnitPrice",
    .stockField = "txtInStock",
    .addButton = "itemAdd",
    .editButton = "itemEdit",
    .cancelButton = "itemCancel",
    .deactivateButton = "itemDeactivate",
    .list = "inventoryListBox",
    .listAlignments = {2, 1, 1, 1, 3, 3, 3},
    .codeMissing = "You must input an Item ID before saving.",
    .codeInUse = "This Item ID is already in use. Please choose another Item ID.",
    .codeDeactivated = "This Item ID belongs to a deactivated item. You can bring it back with %1.",
    .reactivateItem = "menuReactivateInventory",
    .deactivateNeedsCode = nullptr,
    .listRefreshedAfterEveryAttempt = true,
    .askToDeactivate = askToDeactivate<confirmInventoryDeactivate>,
    .reactivated = &app::AppState::itemsChanged,
};

// Has no stock, so its list has one column fewer, and it refreshes the list only after a save that
// succeeded.
const CatalogueTabKind kServicesTab{
    .catalogue = Catalogue::Services,
    .codeField = "txtServiceID",
    .nameField = "txtServiceName",
    .descriptionField = "txtServiceComment",
    .unitField = "txtServiceUnit",
    .costField = "txtServiceCost",
    .priceField = "txtServicePrice",
    .stockField = nullptr,
    .addButton = "serviceAdd",
    .editButton = "serviceEdit",
    .cancelButton = "serviceCancel",
    .deactivateButton = "serviceDeactivate",
    .list = "serviceListBox",
    .listAlignments = {2, 1, 1, 2, 3, 3, 0},
    .codeMissing = "You must input a Service ID before saving.",
    .codeInUse = "This Service ID is already in use. Please choose another Service ID.",
    .codeDeactivated = "This Service ID belongs to a deactivated service. You can bring it back with %1.",
    .reactivateItem = "menuReactivateService",
    .deactivateNeedsCode = "Please select a service to deactivate.",
    .listRefreshedAfterEveryAttempt = false,
    .askToDeactivate = askToDeactivate<confirmServiceDeactivate>,
    .reactivated = &app::AppState::servicesChanged,
};

// The message's %1 is replaced by the menu path of the command that reactivates such an entry.
QString codeDeactivatedMessage(const CatalogueTabKind& kind) {
    return QString::fromUtf8(kind.codeDeactivated).arg(app::menuPath(kind.reactivateItem));
}

// The list is handed three functions: one finds the list box, one reads the rows from a connection
// and one shows them. The reading one uses only the connection and the kind, not the tab or its
// controls. The functions hold the kind by reference, so it has to outlive the tab, as the two
// constants above do.
CatalogueTab::CatalogueTab(platform::ControlWindow& window, const CatalogueTabKind& kind)
    : window_(window),
      kind_(kind),
      list_(
          this, [&window, &kind] { return window.list(kind.list); },
          [&kind](db::Connection& connection) { return readListing(connection, kind); },
          [this](CatalogueListing read) { showList(std::move(read)); }) {
    window.on(platform::handlerName(kind.addButton, "Action"), [this] { addAction(); });
    window.on(platform::handlerName(kind.editButton, "Action"), [this] { editAction(); });
    window.on(platform::handlerName(kind.cancelButton, "Action"), [this] {
        clearForm();
        showAdding();
    });
    window.on(platform::handlerName(kind.deactivateButton, "Action"), [this] { deactivateAction(); });
    window.on(platform::handlerName(kind.list, "Open"), [this] { listOpen(); });
    window.on(platform::handlerName(kind.list, "DoubleClick"), [this] { listDetails(); });
    window.on(platform::handlerName(kind.list, "CellBackgroundPaint"), platform::tintEvenRows);
    for (const char* field : {kind.costField, kind.priceField}) {
        // The field is captured by value, because the loop variable is gone by the time the text
        // changes.
        window.on(platform::handlerName(field, "TextChange"), [this, field] {
            app::universalMethods::markFieldValidity(window_.edit(field), app::universalMethods::validateAmount);
        });
    }
    // The stock loaded is the program's own figure, below 0 after sales beyond it, and an Update
    // leaves it untouched: only a count typed is judged.
    if (kind.stockField)
        window.on(platform::handlerName(kind.stockField, "TextChange"), [this] {
            app::universalMethods::markTypedFieldValidity(window_.edit(kind_.stockField),
                                                          app::universalMethods::validateAmount);
        });

    app::AppState& state = app::state();
    state.follow(kind.reactivated, this, [this] { listRefresh(); });
    // Invoice lines take stock out.
    if (kind.stockField)
        connect(&state, &app::AppState::documentSaved, this, [this](app::Document document, const app::SavedDocument& saved) {
            // Other documents are passed over. Only the rows of the item codes on the saved
            // invoice are read again, not the whole list.
            if (document == app::Document::Invoice) platform::guarded([this, &saved] { listRefresh(saved.itemCodes); });
        });
}

QString CatalogueTab::text(const char* field) const { return fieldText(window_, field); }

// Saving, updating and deactivating all take the code from here, so a typed "ab12" is stored and
// looked up as "AB12".
QString CatalogueTab::code() const { return text(kind_.codeField).toUpper(); }

// Gives no entry as soon as one figure is refused. The cost is judged first, so the price is not
// looked at while the cost is wrong.
std::optional<CatalogueEntry> CatalogueTab::typedEntry() const {
    const std::optional<platform::Decimal> cost = typedAmount(text(kind_.costField), kCostName);
    if (!cost) return std::nullopt;
    const std::optional<platform::Decimal> price = typedAmount(text(kind_.priceField), kPriceName);
    if (!price) return std::nullopt;
    return CatalogueEntry{code(),
                          text(kind_.nameField),
                          text(kind_.descriptionField),
                          text(kind_.unitField),
                          cost->nearestDouble(),
                          price->nearestDouble()};
}

void CatalogueTab::clearForm() {
    clearFields(window_, {kind_.codeField, kind_.nameField, kind_.descriptionField, kind_.unitField, kind_.costField,
                          kind_.priceField});
    if (kind_.stockField) clearFields(window_, {kind_.stockField});
}

// The state for a new entry, and the reverse of what listDetails sets up: Add and the code field
// open, Update and Deactivate closed.
void CatalogueTab::showAdding() {
    window_.button(kind_.addButton)->setEnabled(true);
    window_.button(kind_.editButton)->setEnabled(false);
    window_.button(kind_.deactivateButton)->setEnabled(false);
    window_.edit(kind_.codeField)->setEnabled(true);
}

CatalogueListing readListing(db::Connection& connection, const CatalogueTabKind& kind) {
    CatalogueListing listing{entryColumnsInState(connection, kind.catalogue, QStringLiteral("Yes")), {}};
    // One call gets the stock for the whole column of codes. The result is shown beside the
    // entries, so it has to follow their order.
    if (kind.stockField) listing.stock = app::stockOnHandOf(connection, listing.entries.codes);
    return listing;
}

// The few rows of the given codes, with the stock asked for code by code. Codes that have no live
// row are simply absent, which is how listRefresh drops a deactivated entry.
CatalogueListing readListing(db::Connection& connection, const CatalogueTabKind& kind, const QStringList& codes) {
    CatalogueListing listing{entryColumnsInState(connection, kind.catalogue, QStringLiteral("Yes"), codes), {}};
    if (kind.stockField)
        for (qsizetype entry = 0; entry < listing.entries.codes.size(); ++entry)
            listing.stock.emplace_back(app::stockOnHand(connection, listing.entries.codes.text(entry)));
    return listing;
}

// Takes the listing by value so that its columns can be moved out rather than copied. The keys
// come last, at place 7 with a stock column and at 6 without; listRefresh finds them by that rule.
std::vector<platform::ListColumn> CatalogueTab::listColumns(CatalogueListing read) const {
    EntryColumns& entries = read.entries;
    std::vector<platform::ListColumn> columns;
    for (platform::Utf8Texts* texts : {&entries.codes, &entries.names, &entries.descriptions, &entries.units})
        columns.push_back(platform::ListColumn::ofUtf8Texts(std::move(*texts)));
    columns.push_back(platform::ListColumn::ofNumbers(std::move(entries.costs)));
    columns.push_back(platform::ListColumn::ofNumbers(std::move(entries.prices)));
    if (kind_.stockField) columns.push_back(platform::ListColumn::ofDecimals(std::move(read.stock)));
    columns.push_back(platform::ListColumn::ofKeys(std::move(entries.keys)));
    return columns;
}

// Without codes the whole list is refreshed. With codes, their rows are taken out and the live
// ones put back from the database, which covers a new, a changed and a deactivated entry alike.
// The function passed on owns a copy of the codes, so it does not depend on the caller's list.
void CatalogueTab::listRefresh(const std::optional<QStringList>& codes) {
    if (!codes) {
        list_.refresh({});
        return;
    }
    list_.refresh([this, written = *codes](db::Connection& connection) {
        const std::vector<platform::ListColumn> read = listColumns(readListing(connection, kind_, written));
        const int keyColumn = int(read.size()) - 1;
        window_.list(kind_.list)->refreshRows([&](platform::RowsRefresh& rows) {
            // Runs from the last row to the first, since a removal moves up only the rows below
            // it, which have already been looked at.
            for (int row = rows.count() - 1; row >= 0; --row)
                if (written.contains(rows.value(row, 0).toString())) rows.remove(row);
            for (qsizetype entry = 0; entry < read.front().size(); ++entry) {
                const long long key = read[std::size_t(keyColumn)].value(entry).toLongLong();
                // Keeps the list in key order: among rows with the keys 3, 7 and 9, an entry with
                // key 8 belongs between 7 and 9. Keys are compared because a code can occur on
                // several rows.
                rows.insert(rows.placeFor([&](int row) { return rows.value(row, keyColumn).toLongLong() < key; }), read,
                            entry);
            }
        });
    });
}

void CatalogueTab::readListAhead() { list_.readAhead(); }

void CatalogueTab::showList(CatalogueListing read) {
    platform::Listbox* list = window_.list(kind_.list);
    list->setColumnFormat(kCostColumn, platform::moneyCell);
    list->setColumnFormat(kPriceColumn, platform::priceCell);
    list->setColumnFormat(kStockColumn, platform::plainNumberCell);
    list->setValueColumns(listColumns(std::move(read)));
}

// Returns true only when the entry is stored, and the form is cleared only then, so a refused or
// failed save keeps what was typed. The figures are checked before a connection is opened.
bool CatalogueTab::saveEntry() {
    const QDateTime moment = QDateTime::currentDateTime();
    const std::optional<CatalogueEntry> typed = typedEntry();
    if (!typed) return false;
    const CatalogueEntry& entry = *typed;
    std::optional<platform::Decimal> opening;
    // Assigns and tests at once: the opening stock is kept for the purchase order below, and a
    // refused one ends the save. An empty field is an opening stock of 0.
    if (kind_.stockField && !(opening = typedAmount(text(kind_.stockField), kStockName))) return false;
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return false;
    // Any row with the code stops the save, since later updates and deactivations find an entry by
    // its code alone. A deactivated one gets its own message, which says how to bring it back.
    switch (codeUse(*connection, kind_.catalogue, entry.code)) {
    case CodeUse::Live: platform::MsgBox(kind_.codeInUse); return false;
    case CodeUse::Deactivated: platform::MsgBox(codeDeactivatedMessage(kind_)); return false;
    case CodeUse::Free: break;
    }
    // An item and its opening stock are stored together or not at all.
    const bool written = db::inTransaction(*connection, [&] {
        if (!insertEntry(*connection, kind_.catalogue, entry)) return false;
        if (!kind_.stockField) return true;
        return writeStockPurchaseOrder(*connection, {moment, entry.code, entry.name, entry.description, entry.unitCost,
                                                     opening->nearestDouble()});
    });
    if (!written) {
        app::reportFailedWrite(*connection);
        return false;
    }
    connection.reset();
    clearForm();
    return true;
}

// Updates the row of the loaded code and, where a new count was typed, books the difference in the
// same transaction. No count at this point means the stock is to be left alone.
bool CatalogueTab::updateEntry() {
    const QDateTime moment = QDateTime::currentDateTime();
    const std::optional<CatalogueEntry> typed = typedEntry();
    if (!typed) return false;
    const CatalogueEntry& entry = *typed;
    // A field left as loaded books nothing, so that saving a renamed item never undoes the sales
    // made since it was loaded; one erased is no count, where a typed 0 writes the stock off.
    std::optional<platform::Decimal> count;
    if (kind_.stockField && window_.edit(kind_.stockField)->isModified() &&
        !(count = typedAmount(text(kind_.stockField), kStockName, app::EmptyField::NoFigure)))
        return false;
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return false;
    bool tooFar = false;
    const bool written = db::inTransaction(*connection, [&] {
        // Qualified because the member function of the same name would otherwise hide the one that
        // writes the row.
        if (!catalog::updateEntry(*connection, kind_.catalogue, entry)) return false;
        if (!count) return true;
        // A count is booked against the stock on hand now, which sales made since the item was
        // loaded have lowered.
        const platform::Decimal correction = *count - app::stockOnHand(*connection, entry.code);
        // With 7 in stock, a typed 12 books 5 and a typed 4 books -3. A typed 7 needs no purchase
        // order, and the entry's other changes are still stored.
        if (correction.sign() == 0) return true;
        // Stored as the double nearest the exact difference, which one past the largest has not.
        const double booked = correction.nearestDouble();
        // Kept outside the transaction so that the right message can be chosen after it. The false
        // that follows gives up the entry's update as well, not only the booking.
        tooFar = !std::isfinite(booked);
        return !tooFar && writeStockPurchaseOrder(*connection, {moment, entry.code, entry.name, entry.description,
                                                                entry.unitCost, booked});
    });
    if (!written) {
        // The form stays loaded, so the changes can be stored again.
        if (tooFar)
            platform::MsgBox(kCountTooFar);
        else
            app::reportFailedWrite(*connection);
        return false;
    }
    connection.reset();
    clearForm();
    showAdding();
    return true;
}

void CatalogueTab::listDetails() {
    const platform::Listbox* list = window_.list(kind_.list);
    const int row = list->listIndex();
    // No row is selected, so there is nothing to load.
    if (row < 0) return;
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    // The stored row, not the list's rounded texts, so an Update never rounds cost or price.
    const std::optional<CatalogueEntry> entry = entryByCode(*connection, kind_.catalogue, list->cell(row, 0));
    // The row may be gone since the list was read; the form then stays as it is.
    if (!entry) return;
    // Read before any field is filled, so that the form is changed only once everything to be
    // shown is at hand.
    const platform::Decimal stock = kind_.stockField ? app::stockOnHand(*connection, entry->code) : platform::Decimal();
    window_.edit(kind_.codeField)->setText(entry->code);
    window_.edit(kind_.nameField)->setText(entry->name);
    setFieldText(window_, kind_.descriptionField, entry->description);
    window_.edit(kind_.unitField)->setText(entry->unit);
    app::showFigure(window_.edit(kind_.costField), amountForField(entry->unitCost));
    app::showFigure(window_.edit(kind_.priceField), amountForField(entry->unitPrice));
    if (kind_.stockField) app::showFigure(window_.edit(kind_.stockField), platform::Str(stock));
    window_.button(kind_.addButton)->setEnabled(false);
    platform::PushButton* update = window_.button(kind_.editButton);
    update->setVisible(true);
    update->setEnabled(true);
    window_.button(kind_.deactivateButton)->setEnabled(true);
    // Locked while editing, because updateEntry finds its row by this code: a changed one would
    // write the form over another entry or find none.
    window_.edit(kind_.codeField)->setEnabled(false);
}

// Asks nothing itself; the question belongs to deactivateAction. After a failed write the form
// stays loaded.
void CatalogueTab::deactivate() {
    // Kept for the list refresh, as clearForm empties the field it comes from.
    const QString typedCode = code();
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    if (!setActiveState(*connection, kind_.catalogue, typedCode, QStringLiteral("No"))) {
        app::reportFailedWrite(*connection);
        return;
    }
    connection.reset();
    clearForm();
    window_.button(kind_.addButton)->setEnabled(true);
    window_.button(kind_.editButton)->setEnabled(false);
    // The code no longer has this row among the live ones, so the refresh takes it off the list.
    listRefresh(QStringList{typedCode});
    window_.edit(kind_.codeField)->setEnabled(true);
}

void CatalogueTab::addAction() {
    if (text(kind_.codeField).isEmpty()) {
        platform::MsgBox(kind_.codeMissing);
        return;
    }
    // Read before the save, which clears the form when it succeeds.
    const QString written = code();
    // The save runs first in either case. The kind's flag only decides whether the list is also
    // refreshed after an attempt that failed.
    if (saveEntry() || kind_.listRefreshedAfterEveryAttempt) listRefresh(QStringList{written});
}

void CatalogueTab::editAction() {
    const QString written = code();
    // As in addAction, the code is taken beforehand and the flag matters only when the update
    // fails.
    if (updateEntry() || kind_.listRefreshedAfterEveryAttempt) listRefresh(QStringList{written});
}

void CatalogueTab::deactivateAction() {
    if (kind_.deactivateNeedsCode && text(kind_.codeField).isEmpty()) {
        platform::MsgBox(kind_.deactivateNeedsCode);
        return;
    }
    // The kind's function puts the question for this tab, which it is handed to act on.
    kind_.askToDeactivate(*this);
}

void CatalogueTab::listOpen() {
    platform::Listbox* list = window_.list(kind_.list);
    // The kind's alignments are matched to the columns by place, so listAlignments needs an
    // element for every column the list box has.
    for (int column = 0; column < list->columnCount(); ++column)
        list->setColumnAlignment(column, kind_.listAlignments[column]);
}

}  // namespace catalog
