#pragma once
// The 93 rows of the first run: placeholders, numbering seeds, the company row, the ledger's
// opening transaction, the creation info and the payroll defaults.
#include "app/DefaultRow.h"
#include <QDate>
#include <QDateTime>
#include <QVector>
#include <functional>

namespace app {

// The text of a business-information field, by control name.
using FormText = std::function<QString(const QString& controlName)>;

// The rows in insert order. The starting-number fields must hold valid starting numbers
// (StartingNumber.h); std::invalid_argument otherwise.
QVector<DefaultRow> defaultRows(const FormText& text, const QDateTime& creationMoment, const QDate& startDate);

}  // namespace app
