#include "db/MoneySums.h"
#include "platform/Decimal.h"
#include <sqlite3.h>
#include <cstdint>
#include <new>

namespace db {

namespace {

using platform::Decimal;

// The running sum lives in the aggregate's context, which the engine hands over zeroed and only
// 8-byte aligned: its first byte says whether the sum was made yet, and the sum stands at the
// first place aligned for it after that byte.
struct RunningSum {
    Decimal sum;
    // A document's lines nearly always share one tax rate: it is read as a decimal once.
    double lastRate = 0;
    Decimal lastRateRead;
};
constexpr int kContextBytes = 1 + alignof(RunningSum) + sizeof(RunningSum);

RunningSum* placeOf(unsigned char* context) {
    const auto after = reinterpret_cast<std::uintptr_t>(context + 1);
    const std::uintptr_t aligned = (after + alignof(RunningSum) - 1) & ~std::uintptr_t(alignof(RunningSum) - 1);
    return reinterpret_cast<RunningSum*>(aligned);
}

RunningSum* runningSum(sqlite3_context* context) {
    auto* bytes = static_cast<unsigned char*>(sqlite3_aggregate_context(context, kContextBytes));
    if (!bytes) return nullptr;
    if (!bytes[0]) {
        new (placeOf(bytes)) RunningSum;
        bytes[0] = 1;
    }
    return placeOf(bytes);
}

Decimal stored(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return Decimal::ofWhole(sqlite3_value_int64(value));
    case SQLITE_NULL: return {};
    default: return Decimal::ofStored(sqlite3_value_double(value));
    }
}

void addValue(sqlite3_context* context, int, sqlite3_value** value) {
    RunningSum* running = runningSum(context);
    if (!running) return sqlite3_result_error_nomem(context);
    running->sum += stored(value[0]);
}

void addLine(sqlite3_context* context, int, sqlite3_value** line) {
    RunningSum* running = runningSum(context);
    if (!running) return sqlite3_result_error_nomem(context);
    const Decimal amount = stored(line[0]) * stored(line[1]) - stored(line[2]);
    if (sqlite3_value_type(line[3]) == SQLITE_FLOAT) {
        const double rate = sqlite3_value_double(line[3]);
        if (rate != running->lastRate) running->lastRateRead = Decimal::ofStored(running->lastRate = rate);
        running->sum += amount + running->lastRateRead * amount;
    } else {
        running->sum += amount + stored(line[3]) * amount;
    }
}

void finish(sqlite3_context* context) {
    auto* bytes = static_cast<unsigned char*>(sqlite3_aggregate_context(context, 0));
    if (!bytes || !bytes[0]) return sqlite3_result_null(context);
    RunningSum* running = placeOf(bytes);
    // Sums and products of decimals are decimals.
    const std::string text = running->sum.exactText().value_or("0");
    running->~RunningSum();
    sqlite3_result_text(context, text.data(), int(text.size()), SQLITE_TRANSIENT);
}

bool addAggregate(sqlite3* db, const char* name, int arguments, void (*step)(sqlite3_context*, int, sqlite3_value**)) {
    return sqlite3_create_function_v2(db, name, arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                      nullptr, nullptr, step, finish, nullptr) == SQLITE_OK;
}

}  // namespace

bool addMoneySums(sqlite3* db) {
    return addAggregate(db, "exactSum", 1, addValue) && addAggregate(db, "documentTotal", 4, addLine);
}

}  // namespace db
