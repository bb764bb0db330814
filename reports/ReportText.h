#pragma once
// The texts the report lists show, and the figures read back from them.
#include <QString>

namespace db {
class Field;
}
namespace platform {
class Listbox;
}

namespace reports {

// "#,###,##0.00": the amounts of every list but the ledger's.
QString amountText(double value);
// The system's short date of a stored date; empty when none is stored.
QString dateText(const db::Field& field);
// The sum of one column's cells read back as numbers (an empty cell counts 0).
double columnSum(const platform::Listbox& list, int column);

}  // namespace reports
