#pragma once
// Quantities whose doubles do not add up to the decimals typed, and the stock every window that
// shows an item's stock must show for them.
#include <ostream>
#include <vector>

namespace testing_support {

struct StockCase {
    const char* name;
    std::vector<double> filled;    // purchase-order lines that brought stock in
    std::vector<double> invoiced;  // lines of an open invoice that took it out
    const char* shown;
};

inline void PrintTo(const StockCase& c, std::ostream* os) { *os << c.name; }

inline const StockCase kStockCases[] = {
    {"TenthAndTwoTenths", {0.1, 0.2}, {}, "0.3"},
    {"AllInvoiced", {0.1, 0.2}, {0.3}, "0"},
    {"MoreInvoicedThanFilled", {0.1}, {0.2, 0.2}, "-0.3"},
    {"ElevenTenthsAndTwentyTwo", {1.1, 2.2}, {}, "3.3"},
    {"ATenthInvoiced", {3.3}, {1.1}, "2.2"},
    {"MillionthsFromAMillion", {1000000.1, 0.583}, {0.888599}, "999999.794401"},
};

}  // namespace testing_support
