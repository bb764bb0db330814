#pragma once
// The SQL aggregates every connection has for money and quantities, which add exactly
// (platform/Decimal.h) where SUM adds doubles:
// - exactSum(x): the sum of the values as typed (a NULL counting 0);
// - documentTotal(quantity, price, discount, primaryTax): the total of a document's lines, each
//   adding its amount and its tax (db/DocumentArithmetic.h).
// Each gives its sum as a decimal text with every digit ("3895.715"), NULL without rows, to be
// read with Field::decimalValue or RowReader::decimal and rounded where it is shown. A sum that
// cannot be worked out or written out fails the statement.
struct sqlite3;

namespace db {

// False when the engine refused them.
bool addExactSums(sqlite3* db);

}  // namespace db
