#pragma once
// An item's stock is never stored: it is what its filled purchase-order lines brought in
// minus what the invoices that are not void took out, worked out exactly from the quantities as
// typed (0.1 + 0.2 - 0.3 is 0). The Inventory tab, its reactivation window and the stock report
// all count it here.
#include "platform/Decimal.h"
#include "platform/controls/Utf8Texts.h"
#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace db {
class Connection;
class RowReader;
}

namespace app {

// Stock on hand of `code`, compared exactly as stored (upper case).
platform::Decimal stockOnHand(db::Connection& connection, const QString& code);

// The two sums of the stock of the item row `item` of a select from tblInventoryItems, as two of
// its columns: what came in and what went out, each from the item's own lines, found by its code
// as stored (an item without a code counts the lines whose code is empty, as the lists' lookup by
// code does). For a few items of thousands, without a pass over every line.
inline constexpr const char* kStockSumsOfItem =
    "(select exactSum(quantity) from tblPurchaseOrderItems where status = 'Filled' and itemID = ifnull(item.itemID, '')), "
    "(select exactSum(quantity) from tblInvoiceItems where status <> 'Void' and itemID = ifnull(item.itemID, ''))";
// The stock those two columns give, the first at `position`.
platform::Decimal stockFromSums(const db::RowReader& row, int position);

// The stock on hand of item codes, looked up by code: for the lists of thousands of items. (Kept
// in the order of the codes' bytes, as a hash of texts costs more here than a search.)
class StockOnHand {
public:
    StockOnHand() = default;
    // Codes as UTF-8 with their stock, in the order of their bytes.
    explicit StockOnHand(std::vector<std::pair<QByteArray, platform::Decimal>> byCode)
        : byCode_(std::move(byCode)) {}
    platform::Decimal value(QByteArrayView code) const;  // 0 for a code it does not hold
    platform::Decimal value(const QString& code) const { return value(QByteArrayView(code.toUtf8())); }
    qsizetype size() const { return qsizetype(byCode_.size()); }

private:
    std::vector<std::pair<QByteArray, platform::Decimal>> byCode_;
};

// The stock on hand of every item code that tblInventoryItems holds, each figure the same as
// stockOnHand gives. The invoice lines are read on connections of their own, so what
// `connection` has written and not yet committed is not counted.
StockOnHand stockOnHandOfItems(db::Connection& connection);

// The same, for each item code of `codes` in their order: a list's column of stock.
std::vector<std::optional<platform::Decimal>> stockOnHandOf(db::Connection& connection,
                                                           const platform::Utf8Texts& codes);

}  // namespace app
