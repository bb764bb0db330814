#pragma once
// Number, text, date and clock conversions, fixed to "," grouping and "." decimals
// whatever the user's locale, so stored and printed amounts never change meaning.
#include "platform/Decimal.h"
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

// Mask syntax of the system's formats: "#,###,##0.00", "######0.00",
// "\$#,###,###.00" and "#,###,###.00". Rounds the exact value half away from zero to the mask's
// decimals (2.675 -> "2.68"); never prints "-0.00". A double is read as the decimal it was typed
// as (Decimal::ofStored), so a stored amount shows as typed and a value that is not finite as 0;
// a figure worked out from several amounts is formatted from its Decimal.
QString Format(double value, const QString& mask);
QString Format(const Decimal& value, const QString& mask);
// As Format, but a value of more decimals than the mask shows all of them, unrounded: how a price
// is shown ("1,234.50", "1.006", "0.337" with "#,###,##0.00").
QString FormatInFull(double value, const QString& mask);

// Integral values without decimals ("12"), others the shortest round-trip text ("0.06"): the text
// of the decimal the exact type reads the value as, so a whole double past 2^53 is its shortest
// digits ("9223372036854776000") and a value that is not finite is "0".
QString Str(double value);
QString Str(long long value);
// The exact value the same way, without trailing zeros ("1234.5"); a fraction whose decimals never
// end, to the cent.
QString Str(const Decimal& value);

// Trims, drops "," grouping and reads the longest leading number; 0 when none, and 0 for one past
// the range of a double.
double CDbl(const QString& text);
// What CDbl reads, as the decimal typed rather than the double nearest it, exponent and all:
// "1,000.00000000000000001" is 1000.00000000000000001, "2.5e-3" is 0.0025. Nothing for a number
// past the largest double ("1e400", a whole part of 400 digits), which no stored figure can hold.
// A number whose first digit lies more than 400 places after the point is 0, as its double is.
std::optional<Decimal> CDec(const QString& text);
// As CDbl, but a "," ends the number.
double Val(const QString& text);

// The locale's short date with a four-digit year, and its short time.
QString ShortDate(const QDate& date);
QString ShortTime(const QTime& time);
// Accepts the short date (two-digit years fall within 50 years of today) and ISO "YYYY-MM-DD".
std::optional<QDate> ParseDate(const QString& text);

// Stored form of a moment: "YYYY-MM-DD HH:MM:SS", local time.
QString StoredDateTime(const QDateTime& moment);
QDateTime FromStoredDateTime(const QString& text);  // invalid when empty or unreadable
// The day of a stored moment, without its time of day: cheap enough for lists of thousands.
QDate FromStoredDate(const QString& text);
QDate FromStoredDateUtf8(QByteArrayView utf8);  // the same, read from the stored text's bytes

// Seconds since the Unix epoch, as a double, from a clock tests can replace.
double ClockSeconds();
void SetClockForTesting(std::function<double()> clock);  // empty function restores the real clock

}  // namespace platform
