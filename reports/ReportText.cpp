#include "reports/ReportText.h"
#include "db/Database.h"
#include "platform/Conversions.h"
#include "platform/controls/ListCells.h"

namespace reports {

QString amountText(const platform::Money& value) { return platform::Format(value, QStringLiteral("#,###,##0.00")); }

QVariant dayValue(const QDate& day) { return day.isValid() ? QVariant(day) : QVariant(); }

QVariant dateValue(const db::Field& field) { return dayValue(platform::FromStoredDate(field.stringValue())); }

platform::Money columnSum(const platform::ListCells& rows, int column) {
    platform::Money sum;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QVariant value = rows.value(row, column);
        if (value.metaType() == QMetaType::fromType<platform::Money>()) sum += value.value<platform::Money>().rounded(2);
        else if (value.typeId() == QMetaType::Double) sum += platform::Money::ofStored(value.toDouble()).rounded(2);
        else if (!value.isNull()) sum += shownAmount(value.toString());
    }
    return sum;
}

platform::Money shownAmount(QString text) {
    text.remove(u',').remove(u'$');
    const std::optional<platform::Money> exact = platform::Money::ofDecimalText(text.trimmed().toStdString());
    return exact ? *exact : platform::Money::ofStored(platform::CDbl(text));
}

}  // namespace reports
