#pragma once
// The SQL aggregate documentTotal(quantity, price, discount, primaryTax) that every connection
// has: the total of a document's lines, each adding its amount a = quantity × price − discount and
// its tax primaryTax × a (a NULL counting 0), in the order the lines come; NULL without lines.
// Computed in the engine's own doubles, as the same sum written out in SQL is, and much faster
// than such an expression over thousands of lines.
struct sqlite3;

namespace db {

// False when the engine refused it.
bool addDocumentTotalFunction(sqlite3* db);

}  // namespace db
