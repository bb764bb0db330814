#include "db/ExactSums.h"
#include "db/DocumentArithmetic.h"
#include "platform/Decimal.h"
#include <sqlite3.h>
#include <cstdint>
#include <new>

namespace db {

namespace {

using platform::Decimal;

// exactSum's running sum.
struct ValueSum {
    Decimal sum;
    Decimal result() const { return sum; }
};

// documentTotal's running total: the lines' totals, as DocumentTotals::total() adds them up.
struct LineSum {
    Decimal total;
    // A document's lines nearly always share one tax rate: it is read as a decimal once.
    double lastRate = 0;
    Decimal lastRateRead;
    Decimal result() const { return total; }
};

// The running sum lives in the aggregate's context, which the engine hands over zeroed and only
// 8-byte aligned: its first byte says whether the sum was made yet, and the sum stands at the
// first place aligned for it after that byte.
template <class Sum> constexpr int kContextBytes = 1 + alignof(Sum) + sizeof(Sum);

template <class Sum> Sum* placeOf(unsigned char* context) {
    const auto after = reinterpret_cast<std::uintptr_t>(context + 1);
    const std::uintptr_t aligned = (after + alignof(Sum) - 1) & ~std::uintptr_t(alignof(Sum) - 1);
    return reinterpret_cast<Sum*>(aligned);
}

template <class Sum> Sum* runningSum(sqlite3_context* context) {
    auto* bytes = static_cast<unsigned char*>(sqlite3_aggregate_context(context, kContextBytes<Sum>));
    if (!bytes) return nullptr;
    if (!bytes[0]) {
        new (placeOf<Sum>(bytes)) Sum;
        bytes[0] = 1;
    }
    return placeOf<Sum>(bytes);
}

Decimal stored(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return Decimal::ofWhole(sqlite3_value_int64(value));
    case SQLITE_NULL: return {};
    default: return Decimal::ofStored(sqlite3_value_double(value));
    }
}

// Adds a row to the running sum; a sum that cannot be worked out fails the statement, which
// the reader reports as a failed read.
template <class Sum, void (*add)(Sum&, sqlite3_value**)> void step(sqlite3_context* context, int, sqlite3_value** row) {
    try {
        Sum* running = runningSum<Sum>(context);
        if (!running) return sqlite3_result_error_nomem(context);
        add(*running, row);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

void addValue(ValueSum& running, sqlite3_value** value) { running.sum += stored(value[0]); }

void addLine(LineSum& running, sqlite3_value** line) {
    const Decimal amount = lineAmount(stored(line[1]), stored(line[0]), stored(line[2]));
    if (sqlite3_value_type(line[3]) == SQLITE_FLOAT) {
        const double rate = sqlite3_value_double(line[3]);
        if (rate != running.lastRate) running.lastRateRead = Decimal::ofStored(running.lastRate = rate);
        running.total += lineTotal(amount, lineTax(amount, running.lastRateRead));
    } else {
        running.total += lineTotal(amount, lineTax(amount, stored(line[3])));
    }
}

// The sum as a decimal text with every digit; NULL without rows. Sums and products of decimals
// are decimals, so a sum without such a text is a fault: it fails the statement rather than read
// as some other figure.
template <class Sum> void finish(sqlite3_context* context) {
    auto* bytes = static_cast<unsigned char*>(sqlite3_aggregate_context(context, 0));
    if (!bytes || !bytes[0]) return sqlite3_result_null(context);
    Sum* running = placeOf<Sum>(bytes);
    try {
        if (const std::optional<std::string> text = running->result().exactText())
            sqlite3_result_text(context, text->data(), int(text->size()), SQLITE_TRANSIENT);
        else
            sqlite3_result_error(context, "a sum without a decimal text", -1);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
    running->~Sum();
}

template <class Sum, void (*add)(Sum&, sqlite3_value**)> bool addAggregate(sqlite3* db, const char* name, int arguments) {
    return sqlite3_create_function_v2(db, name, arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                      nullptr, nullptr, step<Sum, add>, finish<Sum>, nullptr) == SQLITE_OK;
}

}  // namespace

bool addExactSums(sqlite3* db) {
    return addAggregate<ValueSum, addValue>(db, "exactSum", 1) && addAggregate<LineSum, addLine>(db, "documentTotal", 4);
}

}  // namespace db
