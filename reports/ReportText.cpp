#include "reports/ReportText.h"
#include "db/Database.h"
#include "platform/Conversions.h"
#include "platform/controls/ListCells.h"

namespace reports {

QString amountText(double value) { return platform::Format(value, QStringLiteral("#,###,##0.00")); }

QVariant dayValue(const QDate& day) { return day.isValid() ? QVariant(day) : QVariant(); }

QVariant dateValue(const db::Field& field) { return dayValue(platform::FromStoredDate(field.stringValue())); }

double columnSum(const platform::ListCells& rows, int column) {
    double sum = 0;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QVariant value = rows.value(row, column);
        if (value.typeId() == QMetaType::Double) sum += platform::Rounded(value.toDouble(), 2);
        else if (!value.isNull()) sum += platform::CDbl(value.toString());
    }
    return sum;
}

}  // namespace reports
