#include "CellFormat.h"
#include "platform/Conversions.h"
#include <QDate>
#include <QHash>
#include <QLocale>

namespace platform {

namespace {

const QString kMoneyMask = QStringLiteral("#,###,##0.00");

}  // namespace

// A list shows the same days again and again: each day's text is made once for the locale in
// force, per thread, since a printout lays the list's copy out on a thread of its own.
QString shortDateCell(const QVariant& day) {
    const QDate date = day.toDate();
    if (!date.isValid()) return {};
    constexpr qsizetype kDaysKept = 20000;
    thread_local QLocale madeFor(QLocale::C);
    thread_local QHash<qint64, QString> texts;
    if (const QLocale locale; locale != madeFor) {
        texts.clear();
        madeFor = locale;
    }
    if (const auto found = texts.constFind(date.toJulianDay()); found != texts.cend()) return *found;
    if (texts.size() >= kDaysKept) texts.clear();
    return *texts.insert(date.toJulianDay(), ShortDate(date));
}

QString plainNumberCell(const QVariant& number) {
    if (number.isNull()) return {};
    if (number.metaType() == QMetaType::fromType<Decimal>()) return Str(number.value<Decimal>());
    return Str(number.toDouble());
}

QString moneyCell(const QVariant& amount) {
    if (amount.isNull()) return {};
    if (amount.metaType() == QMetaType::fromType<Decimal>()) return Format(amount.value<Decimal>(), kMoneyMask);
    return Format(amount.toDouble(), kMoneyMask);
}

QString priceCell(const QVariant& price) {
    if (price.isNull()) return {};
    return FormatInFull(price.toDouble(), kMoneyMask);
}

}  // namespace platform
