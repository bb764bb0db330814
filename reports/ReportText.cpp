#include "reports/ReportText.h"
#include "db/Database.h"
#include "platform/Conversions.h"
#include "platform/controls/Controls.h"

namespace reports {

QString amountText(double value) { return platform::Format(value, QStringLiteral("#,###,##0.00")); }

QString dateText(const db::Field& field) {
    const QDate day = platform::FromStoredDate(field.stringValue());
    return day.isValid() ? platform::ShortDate(day) : QString();
}

double columnSum(const platform::Listbox& list, int column) {
    double sum = 0;
    for (int row = 0; row < list.listCount(); ++row) sum += platform::CDbl(list.cell(row, column));
    return sum;
}

}  // namespace reports
