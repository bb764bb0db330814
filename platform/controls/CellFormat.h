#pragma once
// How a list column makes the text of a cell from the cell's raw value, and the formats the
// lists share. Each shows nothing for NULL.
#include <QString>
#include <QVariant>

namespace platform {

using CellFormat = QString (*)(const QVariant& value);

// A date as the system's short date.
QString shortDateCell(const QVariant& day);
// A number as Str writes it ("12", "0.5"): a Decimal as worked out, a double as typed.
QString plainNumberCell(const QVariant& number);
// A sum of money as "#,###,##0.00": a Decimal as worked out, a double as typed.
QString moneyCell(const QVariant& amount);
// A stored price as money, with all its decimals where it has more than two ("1,234.50", "1.006").
QString priceCell(const QVariant& price);

}  // namespace platform
