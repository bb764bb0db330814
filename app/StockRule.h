#pragma once
// An item's stock is never stored: it is what its filled purchase-order lines brought in
// minus what the invoices that are not void took out. The Inventory tab and the stock
// report both count it here.
#include <QString>
#include <utility>
#include <vector>

namespace db {
class Connection;
}

namespace app {

// Stock on hand of `code`, compared exactly as stored (upper case).
double stockOnHand(db::Connection& connection, const QString& code);

// The stock on hand of item codes, looked up by code: for the lists of thousands of items. (Kept
// in the order of the codes, as a hash of texts costs more here than a search.)
class StockOnHand {
public:
    StockOnHand() = default;
    // Codes with their stock, in the order textLess gives (db/TextOrder.h).
    explicit StockOnHand(std::vector<std::pair<QString, double>> byCode) : byCode_(std::move(byCode)) {}
    double value(const QString& code) const;  // 0 for a code it does not hold
    qsizetype size() const { return qsizetype(byCode_.size()); }

private:
    std::vector<std::pair<QString, double>> byCode_;
};

// The stock on hand of every item code that tblInventoryItems holds, each figure the same as
// stockOnHand gives.
StockOnHand stockOnHandOfItems(db::Connection& connection);

}  // namespace app
