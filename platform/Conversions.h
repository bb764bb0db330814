#pragma once
// Number, text, date and clock conversions, fixed to "," grouping and "." decimals
// whatever the user's locale, so stored and printed amounts never change meaning.
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

// Mask syntax of the system's formats: "#,###,##0.00", "######0.00",
// "\$#,###,###.00" and "#,###,###.00". Rounds half away from zero the decimal value the double
// stands for: its shortest text, the error of the arithmetic that made it taken away first (lines
// that come to exactly 3,895.715 show "3,895.72" in whatever order they were added). Never
// prints "-0.00".
QString Format(double value, const QString& mask);

// The number that Format shows for `value` at `decimals` places, as CDbl reads it back, without
// making the text: sums of thousands of amounts as shown.
double Rounded(double value, int decimals);

// The amount in cents as Format shows it, a whole-numbered double: money is compared in these, so
// that 0.10 + 0.20 pays 0.30. Exact up to 90,000,000,000,000.00.
double WholeCents(double amount);

// Integral values without decimals ("12"), others the shortest round-trip text ("0.06").
QString Str(double value);
QString Str(long long value);

// Trims, drops "," grouping and reads the longest leading number; 0 when none.
double CDbl(const QString& text);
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
