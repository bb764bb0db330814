#include "platform/Conversions.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

// Shortest text that reads back as `value`, in fixed notation, without a sign.
std::string shortestFixedDigits(double value) {
    // Fixed notation of the largest double has 309 digits.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

// The arithmetic error of an amount summed or multiplied in doubles is taken away before it is
// rounded to the places shown: its shortest text is first rounded to 14 significant digits and to
// at most 9 decimals, never to fewer decimals than shown.
// - 14 digits: a double holds 15 to 17, and sums of up to a thousand lines (products, discounts,
//   taxes, in any order) stray into the 15th: kept to 15, about one such sum in a hundred still
//   shows a cent low; kept to 14, none of a hundred thousand. 14 still hold the half cents of
//   amounts to 100,000,000,000, and five decimals at 999,999,999.99.
// - 9 decimals: a discount or credit that nearly cancels its line leaves a small amount with the
//   error of the large one (1.4e-10 at a million); a price times a quantity and a rate as typed
//   has no more than 9 decimals (2, 2 and 5).
// - Never fewer decimals than shown: the cents of larger sums are those of their shortest text.
constexpr int kSignificantDigits = 14;
constexpr int kMostDecimals = 9;

// The decimal digits of a value's magnitude as shown, rounded in a buffer of their own: the whole
// digits before `point`, at most the shown decimals after it (the missing ones are zeros).
class ShownDigits {
public:
    ShownDigits(double value, int decimals) {
        first = buffer.data() + 1;
        end = std::to_chars(first, buffer.data() + buffer.size(), std::fabs(value), std::chars_format::fixed).ptr;
        point = std::find(first, end, '.');
        const int kept = std::min(kMostDecimals, kSignificantDigits - 1 - leadingExponent());
        if (kept > decimals) roundAt(kept);
        roundAt(decimals);
    }
    ShownDigits(const ShownDigits&) = delete;
    ShownDigits& operator=(const ShownDigits&) = delete;

    char* first;  // the first whole digit
    char* point;  // the point, or `end` when no decimal is kept
    char* end;
    bool shortened = false;  // digits were dropped: the text no longer reads back as the value

private:
    // The power of ten of the first digit that is not zero; 0 for zero.
    int leadingExponent() const {
        const char* leading = first;
        while (leading < end && (*leading == '0' || *leading == '.')) ++leading;
        if (leading == end) return 0;
        return leading < point ? int(point - leading) - 1 : -int(leading - point);
    }

    // Rounds half away from zero to `places` decimals, in place, and drops the digits beyond;
    // a carry out of the first digit writes a "1" in front of it.
    void roundAt(int places) {
        if (end - point - 1 <= places) return;
        char* const cut = point + 1 + places;
        const bool roundUp = *cut >= '5';
        end = places > 0 ? cut : point;
        shortened = true;
        if (!roundUp) return;
        char* digit = end - 1;
        for (; digit >= first && (*digit == '9' || *digit == '.'); --digit)
            if (*digit == '9') *digit = '0';
        if (digit >= first) ++*digit;
        else *--first = '1';
    }

    // Fixed notation of the largest double has 309 digits, of the smallest 326 characters; the
    // place in front takes a carry.
    std::array<char, 400> buffer;
};

// A mask is literal text (a backslash quotes the next character) followed by the number:
// "#", "0" and "," places before an optional "." and its decimal places.
struct Mask {
    QString prefix;
    bool grouping = false;
    int minimumWholeDigits = 0;
    int decimals = 0;
};

Mask parseMask(const QString& text) {
    Mask mask;
    int i = 0;
    while (i < text.size() && !QStringLiteral("#0,.").contains(text[i])) {
        if (text[i] == u'\\' && i + 1 < text.size()) ++i;
        mask.prefix += text[i++];
    }
    for (; i < text.size() && text[i] != u'.'; ++i) {
        if (text[i] == u',') mask.grouping = true;
        if (text[i] == u'0') ++mask.minimumWholeDigits;
    }
    if (i < text.size()) mask.decimals = static_cast<int>(text.size()) - i - 1;
    return mask;
}

// Lists format thousands of cells with one mask: it is parsed once per thread, so that a
// printout laid out apart never sees the mask the GUI thread formats with meanwhile.
const Mask& parsedMask(const QString& mask) {
    thread_local QString lastMask;
    thread_local Mask lastParsed;
    if (mask != lastMask) {
        lastParsed = parseMask(mask);
        lastMask = mask;
    }
    return lastParsed;
}

// Length of the longest number at the start of `text`: sign, digits, point, digits, exponent.
qsizetype leadingNumberLength(const QByteArray& text) {
    qsizetype i = 0;
    const auto isDigit = [&](qsizetype at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool anyDigit = false;
    while (isDigit(i)) { ++i; anyDigit = true; }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (isDigit(i)) { ++i; anyDigit = true; }
    }
    if (!anyDigit) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        qsizetype exponent = i + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (isDigit(exponent)) {
            while (isDigit(exponent)) ++exponent;
            i = exponent;
        }
    }
    return i;
}

double readLeadingNumber(const QString& text) {
    QByteArray latin = text.trimmed().toLatin1();
    latin.truncate(leadingNumberLength(latin));
    if (latin.startsWith('+')) latin.remove(0, 1);
    double value = 0;
    const auto result = std::from_chars(latin.constData(), latin.constData() + latin.size(), value);
    return result.ec == std::errc() ? value : 0;
}

// Kept for the locale it was made for, per thread: a list of thousands of dates asks for it on
// every row, and a printout laid out apart asks for it too.
QString fourDigitYearFormat() {
    thread_local const QRegularExpression years(QStringLiteral("y+"));
    thread_local QLocale madeFor(QLocale::C);
    thread_local QString format;
    const QLocale locale;
    if (format.isEmpty() || locale != madeFor) {
        madeFor = locale;
        format = locale.dateFormat(QLocale::ShortFormat).replace(years, QStringLiteral("yyyy"));
    }
    return format;
}

// Two-digit years fall in the 100 years that start 50 years before this one.
int expandTwoDigitYear(int twoDigits) {
    const int thisYear = QDate::currentDate().year();
    int year = thisYear / 100 * 100 + twoDigits;
    if (year >= thisYear + 50) year -= 100;
    else if (year < thisYear - 50) year += 100;
    return year;
}

// A pattern for the locale's numeric short date: day, month and year in the locale's order and
// with its separators; the year has two or four digits. Empty when the format names months or days.
struct ShortDatePattern {
    QRegularExpression expression;
    QString order;  // "d", "M", "y" in the order of the capture groups
};

ShortDatePattern shortDatePattern() {
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    ShortDatePattern pattern;
    QString regex = QStringLiteral("^");
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        if (c == u'd' || c == u'M' || c == u'y') {
            if (c != u'y' && run > 2) return {};
            regex += c == u'y' ? QStringLiteral("(\\d{4}|\\d{2})") : QStringLiteral("(\\d{1,2})");
            pattern.order += c;
        } else if (c == u'\'') {
            const qsizetype close = format.indexOf(u'\'', i + 1);
            const qsizetype end = close < 0 ? format.size() : close;
            regex += QRegularExpression::escape(format.mid(i + 1, end - i - 1));
            run = end + 1 - i;
        } else {
            regex += QRegularExpression::escape(format.mid(i, run));
        }
        i += run;
    }
    pattern.expression = QRegularExpression(regex + u'$');
    return pattern;
}

std::optional<QDate> parseShortDate(const QString& text) {
    const ShortDatePattern pattern = shortDatePattern();
    if (pattern.order.size() != 3) {
        const QDate date = QLocale().toDate(text, fourDigitYearFormat());
        return date.isValid() ? std::optional(date) : std::nullopt;
    }
    const QRegularExpressionMatch match = pattern.expression.match(text);
    if (!match.hasMatch()) return std::nullopt;
    int day = 0, month = 0, year = 0;
    for (int group = 1; group <= 3; ++group) {
        const QString field = match.captured(group);
        switch (pattern.order[group - 1].unicode()) {
        case u'd': day = field.toInt(); break;
        case u'M': month = field.toInt(); break;
        default: year = field.size() == 2 ? expandTwoDigitYear(field.toInt()) : field.toInt(); break;
        }
    }
    const QDate date(year, month, day);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::function<double()>& clockOverride() {
    static std::function<double()> clock;
    return clock;
}

}  // namespace

QString Format(double value, const QString& mask) {
    if (!std::isfinite(value)) return QString::number(value);
    const Mask& parsed = parsedMask(mask);
    const ShownDigits digits(value, parsed.decimals);
    const char* const whole = std::find_if(digits.first, digits.point, [](char c) { return c != '0'; });
    const char* const end = digits.end;
    const char* const fraction = digits.point < end ? digits.point + 1 : end;
    const bool isZero = whole == digits.point && std::all_of(fraction, end, [](char c) { return c == '0'; });
    const qsizetype wholeDigits = digits.point - whole;
    const qsizetype shownWhole = std::max<qsizetype>(wholeDigits, parsed.minimumWholeDigits);
    const qsizetype commas = parsed.grouping && shownWhole > 0 ? (shownWhole - 1) / 3 : 0;
    const bool negative = value < 0 && !isZero;

    QString text(qsizetype(negative) + parsed.prefix.size() + shownWhole + commas +
                     (parsed.decimals > 0 ? 1 + parsed.decimals : 0),
                 Qt::Uninitialized);
    QChar* out = text.data();
    if (negative) *out++ = u'-';
    out = std::copy(parsed.prefix.cbegin(), parsed.prefix.cend(), out);
    const qsizetype zerosInFront = shownWhole - wholeDigits;
    for (qsizetype place = 0; place < shownWhole; ++place) {
        if (place > 0 && commas > 0 && (shownWhole - place) % 3 == 0) *out++ = u',';
        *out++ = QLatin1Char(place < zerosInFront ? '0' : whole[place - zerosInFront]);
    }
    if (parsed.decimals > 0) {
        *out++ = u'.';
        const char* digit = fraction;
        for (int place = 0; place < parsed.decimals; ++place) *out++ = QLatin1Char(digit < end ? *digit++ : '0');
    }
    return text;
}

double Rounded(double value, int decimals) {
    // Format shows these as words, which read back as 0.
    if (!std::isfinite(value)) return 0;
    const ShownDigits digits(value, decimals);
    if (!digits.shortened) return value;
    double number = 0;
    std::from_chars(digits.first, digits.end, number);
    return value < 0 ? -number : number;
}

double WholeCents(double amount) { return std::round(Rounded(amount, 2) * 100); }

QString Str(double value) {
    if (!std::isfinite(value)) return QString::number(value);
    const QString digits = QString::fromStdString(shortestFixedDigits(value));
    return value < 0 ? u'-' + digits : digits;
}

QString Str(long long value) { return QString::number(value); }

double CDbl(const QString& text) {
    QString withoutGrouping = text;
    return readLeadingNumber(withoutGrouping.remove(u','));
}

double Val(const QString& text) { return readLeadingNumber(text); }

QString ShortDate(const QDate& date) { return QLocale().toString(date, fourDigitYearFormat()); }

QString ShortTime(const QTime& time) { return QLocale().toString(time, QLocale::ShortFormat); }

std::optional<QDate> ParseDate(const QString& text) {
    const QString trimmed = text.trimmed();
    const QDate iso = QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd"));
    if (iso.isValid()) return iso;
    return parseShortDate(trimmed);
}

QString StoredDateTime(const QDateTime& moment) {
    return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

namespace {

char16_t unit(QChar c) { return c.unicode(); }
char16_t unit(char c) { return static_cast<unsigned char>(c); }

// The number of `count` ASCII digits from `at`; -1 when one is no digit.
template <typename View> int digitsAt(View text, qsizetype at, qsizetype count) {
    int number = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = unit(text[i]);
        if (c < u'0' || c > u'9') return -1;
        number = number * 10 + (c - u'0');
    }
    return number;
}

// "YYYY-MM-DD HH:MM:SS", read by position as the ISO readers of dates and times read it (any
// punctuation between the date's parts; 24:00:00 is midnight): a format-driven parse is slow in
// lists of thousands.
template <typename View> bool storedParts(View text, QDate& day, QTime& time) {
    constexpr qsizetype kLength = 19;
    if (text.size() != kLength || unit(text[10]) != u' ' || !QChar(unit(text[4])).isPunct() ||
        !QChar(unit(text[7])).isPunct() || unit(text[13]) != u':' || unit(text[16]) != u':')
        return false;
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int date = digitsAt(text, 8, 2);
    const int hour = digitsAt(text, 11, 2);
    const int minute = digitsAt(text, 14, 2);
    const int second = digitsAt(text, 17, 2);
    if (year <= 0 || month < 0 || date < 0 || hour < 0 || minute < 0 || second < 0) return false;
    day = QDate(year, month, date);
    const bool endOfDay = hour == 24 && minute == 0 && second == 0;
    time = endOfDay ? QTime(0, 0) : QTime(hour, minute, second);
    return day.isValid() && time.isValid();
}

bool storedParts(const QString& text, QDate& day, QTime& time) {
    return storedParts(QStringView(text).trimmed(), day, time);
}

}  // namespace

QDateTime FromStoredDateTime(const QString& text) {
    QDate day;
    QTime time;
    return storedParts(text, day, time) ? QDateTime(day, time) : QDateTime();
}

QDate FromStoredDate(const QString& text) {
    QDate day;
    QTime time;
    return storedParts(text, day, time) ? day : QDate();
}

QDate FromStoredDateUtf8(QByteArrayView utf8) {
    QDate day;
    QTime time;
    return storedParts(utf8.trimmed(), day, time) ? day : QDate();
}

double ClockSeconds() {
    if (clockOverride()) return clockOverride()();
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

void SetClockForTesting(std::function<double()> clock) { clockOverride() = std::move(clock); }

}  // namespace platform
