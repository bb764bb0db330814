/*
 * Sums a document's lines in doubles: SQLite calls addLine for each row and finish at the end of
 * the group, both sharing one RunningTotal that the engine hands over zeroed and frees itself.
 */
#include "db/DocumentTotal.h"
#include <sqlite3.h>

namespace db {

namespace {

struct RunningTotal {
    double sum;
    bool anyLine;
};

void addLine(sqlite3_context* context, int, sqlite3_value** line) {
    auto* total = static_cast<RunningTotal*>(sqlite3_aggregate_context(context, sizeof(RunningTotal)));
    if (!total) {
        sqlite3_result_error_nomem(context);
        return;
    }
    // Quantity 2, price 10, discount 5 and rate 0.06 give 15, then add 15.90.
    const double amount = sqlite3_value_double(line[0]) * sqlite3_value_double(line[1]) - sqlite3_value_double(line[2]);
    total->sum += amount + sqlite3_value_double(line[3]) * amount;
    total->anyLine = true;
}

void finish(sqlite3_context* context) {
    // Size 0 allocates nothing, so a group without rows gets null here.
    const auto* total = static_cast<RunningTotal*>(sqlite3_aggregate_context(context, 0));
    if (total && total->anyLine) sqlite3_result_double(context, total->sum);
    else sqlite3_result_null(context);
}

}  // namespace

bool addDocumentTotalFunction(sqlite3* db) {
    return sqlite3_create_function_v2(db, "documentTotal", 4, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                      nullptr, nullptr, addLine, finish, nullptr) == SQLITE_OK;
}

}  // namespace db
