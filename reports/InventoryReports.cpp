// The in-stock report (every inventory item with its stock on hand) and the inventory
// movement report (the invoice lines that carry the name of the item chosen).
#include "app/ConnectOrReport.h"
#include "app/ReadApartForLater.h"
#include "app/StockRule.h"
#include "db/Database.h"
#include "platform/controls/ListColumn.h"
#include "reports/ReadingSource.h"
#include "reports/ReportStatements.h"
#include "reports/ReportText.h"
#include "reports/ReportWindow.h"
#include "reports/ReportWindows.h"
#include <array>

namespace reports {

namespace {

using K = platform::ControlKind;
using E = platform::EventKind;

// Serves both as the pop-up's initial text and as its first entry.
constexpr const char* kNoItem = "Select Item...";

// Index of the first stock sum in the item statement. Columns 0 to 3 are the texts, 4 the cost, 5
// the price, 6 and 7 the sums, and 8 the item's key.
constexpr int kStockSums = 6;

// Reads the items window by window. The columns are gathered in separate vectors, one entry per
// item in each, and put together at the end in the order of the list's headings.
class ItemsInStockSource : public ReadingSource {
public:
    // No statement for repeated texts is given, and read accordingly ignores its last parameter.
    ItemsInStockSource() : ReadingSource(nullptr, kItemKeyBounds) {}
    RowWindow read(db::Connection& connection, RowKey first, RowKey last, int most, const TextsByKey*) const override {
        RowWindow window;
        std::array<platform::Utf8Texts, 4> texts;  // code, name, description, unit
        std::vector<std::optional<double>> costs, prices;
        std::vector<std::optional<platform::Decimal>> stocks;
        // The stock sums are SQL text put into the statement's placeholder, while the key range
        // and the row limit are bound as values.
        connection.forEachRow(QString::fromUtf8(kItemsBetween).arg(QString::fromUtf8(app::kStockSumsOfItem)),
                              {first.major, last.major, most}, [&](const db::RowReader& item) {
                                  for (int column = 0; column < int(texts.size()); ++column)
                                      item.appendText(column, texts[std::size_t(column)]);
                                  // A number is stored for every row, so neither cost nor price is
                                  // ever left empty here.
                                  costs.emplace_back(item.field(4).doubleValue());
                                  prices.emplace_back(item.field(5).doubleValue());
                                  stocks.emplace_back(app::stockFromSums(item, kStockSums));
                                  // kStockSums + 2 is column 8, just after the two sums. The
                                  // second half of the key is always 0, as the item key alone
                                  // identifies a row.
                                  window.keys.push_back({item.key(kStockSums + 2).value_or(0), 0});
                              });
        // The order of these three steps fixes the column numbers: texts 0 to 3, cost 4, price 5,
        // stock 6. inventoryListRefresh sets its formats by those numbers.
        for (platform::Utf8Texts& column : texts) window.columns.push_back(platform::ListColumn::ofUtf8Texts(std::move(column)));
        for (auto* numbers : {&costs, &prices}) window.columns.push_back(platform::ListColumn::ofNumbers(std::move(*numbers)));
        window.columns.push_back(platform::ListColumn::ofDecimals(std::move(stocks)));
        return window;
    }
};

// Clears the list before connecting, so a failed connection leaves no earlier rows on show.
void inventoryListRefresh(ReportWindow& window) {
    window.setRows({});
    if (!app::connectOrReport(app::kConnectIssue)) return window.markNotRead();
    platform::Listbox* list = window.reportList();
    list->setColumnFormat(4, platform::moneyCell);
    list->setColumnFormat(5, platform::priceCell);
    list->setColumnFormat(6, platform::plainNumberCell);
    // Hands over only the source; the rows are read through its read method rather than here.
    window.showRowsOf({std::make_shared<ItemsInStockSource>()});
}

// Runs when another item is chosen. Unlike the in-stock list, it reads all matching lines at once
// and on the calling thread.
void movementListRefresh(ReportWindow& window) {
    window.setRows({});
    auto connection = app::connectOrReport(app::kConnectIssue);
    if (!connection) return;
    platform::Listbox* list = window.reportList();
    list->setColumnFormat(3, platform::shortDateCell);
    list->setColumnFormat(6, platform::plainNumberCell);
    list->setColumnFormat(7, platform::priceCell);
    QList<QVariantList> rows;
    // Lines are found by the name shown in the pop-up, not by an item key, so lines carrying the
    // same name are listed together.
    connection->forEachRow(kLinesNamed, {window.popup("inventoryProduct")->text()}, [&rows](const db::RowReader& line) {
        // The eight values follow the headings of the list; the formats above count on the date at
        // 3, the quantity at 6 and the amount at 7.
        rows.append({line.field(0).stringValue(), line.field(1).stringValue(), line.field(2).stringValue(),
                     dayValue(line.day(3)), line.field(4).int64Value(), line.field(5).stringValue(),
                     line.field(6).doubleValue(), line.field(7).doubleValue()});
    });
    window.setRows(std::move(rows));
}

// The items' names are read apart as the window opens, and shown once the pop-up is opened or
// read: a shop keeps thousands.
void productRefresh(ReportWindow& window) {
    platform::PopupMenu* items = window.popup("inventoryProduct");
    items->deleteAllRows();
    // Added before connecting, so the pop-up has its placeholder even when there is no connection.
    items->addRow(kNoItem);
    if (!app::connectOrReport(app::kConnectIssue)) return;
    // The reader uses the connection passed to it and touches no control; its result reaches the
    // pop-up only through the function below.
    const auto names = app::readApartForLater<QStringList>([](db::Connection& connection) {
        QStringList names;
        connection.forEachRow(kItemNames, {}, [&names](const db::RowReader& item) { names << item.string(0); });
        return names;
    });
    items->fillWhenNeeded([items, names] {
        // The names are appended after the placeholder, which stays at index 0. When the reading
        // gave nothing, the placeholder remains the only entry.
        if (const std::optional<QStringList> read = names()) items->addRows(*read);
    });
    items->setListIndex(0);
    window.setRows({});
}

// The seven headings, the seven column widths and the alignment letters in the descriptor all
// follow the source's column order, so a new column has to be added to each.
const platform::ControlRow kInStockControls[] = {
    {"reportList", K::Listbox, nullptr, -1, 20, 14, 675, 477,
     "ItemID\tItem Name\tDescription\tUnit\tUnit Cost\tPrice\tIn Stock",
     {.columnWidths = "code,rest,rest,code,fit,fit,fit", .multipleSelection = true}, {{{E::Open, "reportList_Open"}}}},
    {"checkPrint", K::PushButton, nullptr, -1, 626, 503, 69, 20, "Print", {}, {{{E::Action, "checkPrint_Action"}}}},
    {"PushButton1", K::PushButton, nullptr, -1, 626, 535, 69, 20, "Close", {.isDefault = true, .isCancel = true},
     {{{E::Action, "PushButton1_Action"}}}},
};

// The pop-up's name is what movementListRefresh and productRefresh look it up by, and its Change
// handler name must match the one registered in movementSetUp.
const platform::ControlRow kMovementControls[] = {
    {"PushButton1", K::PushButton, nullptr, -1, 626, 535, 69, 20, "Close", {.isDefault = true, .isCancel = true},
     {{{E::Action, "PushButton1_Action"}}}},
    {"checkPrint", K::PushButton, nullptr, -1, 626, 503, 69, 20, "Print", {}, {{{E::Action, "checkPrint_Action"}}}},
    {"reportList", K::Listbox, nullptr, -1, 20, 14, 675, 477,
     "ItemID\tItem Name\tDescription\tDate\tInvoice\tCustomer\tQuantity\tAmount",
     {.columnWidths = "code,rest,rest,fit,fit,rest,fit,fit", .multipleSelection = true},
     {{{E::Open, "reportList_Open"}}}},
    {"inventoryProduct", K::PopupMenu, nullptr, -1, 20, 503, 165, 20, kNoItem, {},
     {{{E::Change, "inventoryProduct_Change"}}}},
};

// Every heading after the first starts 5 to the right of its separator: 75 gives 80, 175 gives
// 180, and so on to 525 and 530.
constexpr int kInStockSeparators[] = {75, 175, 325, 375, 450, 525};
constexpr PrintText kInStockHeadings[] = {{"Item ID", 25}, {"Item Name", 80}, {"Description ", 180}, {"Unit", 330},
                                          {"Cost", 380},   {"Price", 455},    {"In Stock", 530}};
// Cost and price end 5 before the next separator, at 445 and 520; the stock is the last column and
// has none after it.
constexpr RowStep kInStockRowSteps[] = {
    useFont("Monaco"), cellAt(0, 25), cellAt(1, 80), cellAt(2, 180), cellAt(3, 330),
    cellRightAt(4, 445), cellRightAt(5, 520), cellRightAt(6, 561)};
constexpr PrintLayout kInStockPrint{
    {"In Stock Inventory", 205}, kInStockHeadings, kInStockSeparators, kInStockRowSteps};

// Eight columns on the same page leave less room each; headings again start 5 after their
// separators, as in 65 and 70.
constexpr int kMovementSeparators[] = {65, 160, 275, 335, 385, 465, 495};
constexpr PrintText kMovementHeadings[] = {{"Item ID", 25}, {"Item Name", 70}, {"Description ", 165},
                                           {"Date", 280},    {"Invoice", 340},   {"Customer", 390},
                                           {"Qty", 470},     {"Amount", 500}};
// Name, description and customer are cut with "..." so that long texts do not run into the next
// column. The cut lengths go with the column widths, so change them together with the separators.
constexpr RowStep kMovementRowSteps[] = {
    useFont("Monaco"), cellAt(0, 25), cellCutAt(1, 70, 11, "..."), cellCutAt(2, 165, 20, "..."), cellAt(3, 280),
    cellAt(4, 340), cellCutAt(5, 390, 8, "..."), cellRightAt(6, 491), cellRightAt(7, 560)};
constexpr PrintLayout kMovementPrint{
    {"Inventory Movement", 195}, kMovementHeadings, kMovementSeparators, kMovementRowSteps};

// Connects the pop-up to the list: the descriptor's refresh only fills the pop-up, and the
// movement rows are read through this handler.
void movementSetUp(ReportWindow& window) {
    window.onGuarded("inventoryProduct_Change", [&window] { movementListRefresh(window); });
}

// Needs no set-up function, as nothing in its window changes what is listed.
const ReportDescriptor kInStock{"reportInStock", "In Stock Inventory Report", kInStockControls, "CLLLLRR",
                                kInStockPrint, nullptr, inventoryListRefresh};
// Eight alignment letters for eight columns. Its refresh is productRefresh, so the window opens
// with an empty list and a choice of items.
const ReportDescriptor kInventoryMovement{"reportInventoryMovement", "Inventory Movement Report", kMovementControls,
                                          "CLLLLRRR", kMovementPrint, movementSetUp, productRefresh};

}  // namespace

void showReportInStock() { showReport(kInStock); }
void showReportInventoryMovement() { showReport(kInventoryMovement); }

}  // namespace reports
