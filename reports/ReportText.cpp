/*
 * Turns stored values into list cells and adds shown cells up again; both column sums pass each
 * cell through one helper, so they agree on what a cell counts.
 */
#include "reports/ReportText.h"
#include "db/Database.h"
#include "db/DocumentArithmetic.h"
#include "platform/Conversions.h"
#include "platform/controls/ListCells.h"

namespace reports {

QString amountText(const platform::Decimal& value) { return platform::Format(value, QStringLiteral("#,###,##0.00")); }

QVariant dayValue(const QDate& day) { return day.isValid() ? QVariant(day) : QVariant(); }

QVariant dateValue(const db::Field& field) { return dayValue(platform::FromStoredDate(field.stringValue())); }

namespace {

// The cell's type picks the path: a Decimal is added as it is, a double through ofStored, and
// other non-null values by their text, so an integer 12 is read from "12".
void addShown(db::ShownTotal& sum, const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<platform::Decimal>()) sum.add(value.value<platform::Decimal>());
    else if (value.typeId() == QMetaType::Double) sum.add(platform::Decimal::ofStored(value.toDouble()));
    else if (!value.isNull()) sum.add(shownAmount(value.toString()));
}

}  // namespace

platform::Decimal columnSum(const platform::ListCells& rows, int column) {
    db::ShownTotal sum;
    for (int row = 0; row < rows.rowCount(); ++row) addShown(sum, rows.value(row, column));
    return sum.value();
}

// ReportWindow runs this within the reading apart, before the list gets the columns, so it must
// touch no window.
platform::Decimal columnSum(const platform::ListColumn& column) {
    db::ShownTotal sum;
    for (qsizetype row = 0; row < column.size(); ++row) addShown(sum, column.value(row));
    return sum.value();
}

// Taken by value because remove() edits the text in place.
platform::Decimal shownAmount(QString text) {
    return platform::CDec(text.remove(u'$')).value_or(platform::Decimal());
}

}  // namespace reports
