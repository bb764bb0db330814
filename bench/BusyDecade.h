#pragma once
// Ten busy years of one small business, written into a company database that the program's
// own first-run code creates. One seed always gives the same rows.
#include <cstdint>

namespace bench {

struct BusyDecadeSize {
    int customers = 5000;
    int items = 2000;
    int services = 500;
    int invoices = 50000;
    int invoiceLines = 250000;
    int payments = 20000;
    int estimates = 10000;
    int estimateLines = 50000;
    int projects = 2000;
    int jobs = 10000;
};

// Every numbering starts here, as the first-run form is filled in.
inline constexpr int kFirstNumber = 1001;

// Creates the data folder of $XDG_CONFIG_HOME through first-run creation, then fills it in one
// transaction. Throws std::runtime_error on any failure.
void writeBusyDecade(std::uint64_t seed, const BusyDecadeSize& size = {});

}  // namespace bench
