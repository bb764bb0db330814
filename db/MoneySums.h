#pragma once
// The SQL aggregates every connection has for money, which add exactly (platform/Decimal.h) where
// SUM adds doubles:
// - exactSum(x): the sum of the values as typed (a NULL counting 0);
// - documentTotal(quantity, price, discount, primaryTax): the total of a document's lines, each
//   adding its amount a = quantity x price - discount and its tax primaryTax x a.
// Each gives its sum as a decimal text with every digit ("3895.715"), NULL without rows, to be
// read with Field::moneyValue or RowReader::money and rounded where it is shown.
struct sqlite3;

namespace db {

// False when the engine refused them.
bool addMoneySums(sqlite3* db);

}  // namespace db
