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
    int partPaidOpen = 1000;  // open invoices paid in part; every Paid one is paid in full
    int estimates = 10000;
    int estimateLines = 50000;
    int projects = 2000;
    int jobs = 10000;

    // Every count times `factor`: a shop busier, or keeping its books longer, than the yardstick.
    constexpr BusyDecadeSize times(int factor) const {
        return {customers * factor,    items * factor,        services * factor,  invoices * factor,
                invoiceLines * factor, partPaidOpen * factor, estimates * factor, estimateLines * factor,
                projects * factor,     jobs * factor};
    }
};

// What start-up fills, at its longest: many customers and items, and no document.
inline constexpr BusyDecadeSize kLongLists{.customers = 20000, .items = 10000, .services = 0, .invoices = 0,
                                           .invoiceLines = 0, .partPaidOpen = 0, .estimates = 0, .estimateLines = 0,
                                           .projects = 0, .jobs = 0};
// A company just created: nothing but what the first run writes.
inline constexpr BusyDecadeSize kNewCompany{.customers = 0, .items = 0, .services = 0, .invoices = 0,
                                            .invoiceLines = 0, .partPaidOpen = 0, .estimates = 0, .estimateLines = 0,
                                            .projects = 0, .jobs = 0};

// Every numbering starts here, as the first-run form is filled in.
inline constexpr int kFirstNumber = 1001;

// Creates the data folder of $XDG_CONFIG_HOME through first-run creation, then fills it in one
// transaction. Throws std::runtime_error on any failure.
void writeBusyDecade(std::uint64_t seed, const BusyDecadeSize& size = {});

}  // namespace bench
