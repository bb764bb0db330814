#pragma once
// The federal withholding defaults of the payroll tables (2006 percentage-method tables).
#include "app/DefaultRow.h"
#include <QVector>

namespace app {

// 75 rows in insert order: five tblFedAllowance rows, then seventy tblDefaultFedIncome rows.
QVector<DefaultRow> payrollRows();

}  // namespace app
