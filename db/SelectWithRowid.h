#pragma once
// Rows selected from one table are edited and deleted by rowid, so such a select also
// reads the rowid, as an extra last column.
#include <QString>

namespace db {

// "select <list> from T [where ...] [order by ...]" with ", rowid" after the list;
// an empty text for any other select (joins, aggregates, subqueries, distinct).
QString selectWithRowid(const QString& sql);

}  // namespace db
