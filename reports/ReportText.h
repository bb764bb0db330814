#pragma once
// The values the report lists hold, and the figures summed from them.
#include "platform/Decimal.h"
#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Field;
}
namespace platform {
class ListCells;
class ListColumn;
}

namespace reports {

// "#,###,##0.00": the amounts of every list but the ledger's.
QString amountText(const platform::Decimal& value);
// A day for a list cell shown as the short date; NULL for none (an invalid date).
QVariant dayValue(const QDate& day);
// The day of a stored date, for such a cell.
QVariant dateValue(const db::Field& field);
// The sum of one column's amounts as the list shows them, each to the cent (a cell without an
// amount counts 0; a text cell counts the amount it reads as).
platform::Decimal columnSum(const platform::ListCells& rows, int column);
platform::Decimal columnSum(const platform::ListColumn& column);
// The amount a shown text stands for, exactly ("$1,234.50"); 0 for none.
platform::Decimal shownAmount(QString text);

}  // namespace reports
