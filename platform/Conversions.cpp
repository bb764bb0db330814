#include "platform/Conversions.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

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

// `value` as the parsed mask shows it.
QString formatted(const Decimal& value, const Mask& parsed) {
    const std::string digits = value.digits(parsed.decimals);
    const bool negative = digits.front() == '-';
    const std::string_view number = std::string_view(digits).substr(negative ? 1 : 0);
    const std::size_t point = number.find('.');
    std::string_view whole = number.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : number.substr(point + 1);
    // A "#" place prints nothing where the value has no digit.
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    const qsizetype wholeDigits = qsizetype(whole.size());
    const qsizetype shownWhole = std::max<qsizetype>(wholeDigits, parsed.minimumWholeDigits);
    const qsizetype commas = parsed.grouping && shownWhole > 0 ? (shownWhole - 1) / 3 : 0;

    QString text(qsizetype(negative) + parsed.prefix.size() + shownWhole + commas +
                     (parsed.decimals > 0 ? 1 + parsed.decimals : 0),
                 Qt::Uninitialized);
    QChar* out = text.data();
    if (negative) *out++ = u'-';
    out = std::copy(parsed.prefix.cbegin(), parsed.prefix.cend(), out);
    const qsizetype zerosInFront = shownWhole - wholeDigits;
    for (qsizetype place = 0; place < shownWhole; ++place) {
        if (place > 0 && commas > 0 && (shownWhole - place) % 3 == 0) *out++ = u',';
        *out++ = QLatin1Char(place < zerosInFront ? '0' : whole[std::size_t(place - zerosInFront)]);
    }
    if (parsed.decimals > 0) {
        *out++ = u'.';
        for (const char digit : fraction) *out++ = QLatin1Char(digit);
    }
    return text;
}

// The decimals of the exact value: none for a whole one, 3 for 1.006.
int decimalsOf(const Decimal& value) {
    const std::optional<std::string> text = value.exactText();
    if (!text) return 0;
    const std::size_t point = text->find('.');
    if (point == std::string::npos) return 0;
    const std::size_t last = text->find_last_not_of('0');
    return last > point ? int(last - point) : 0;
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

// The longest leading number of the trimmed text, without a "+".
QByteArray leadingNumber(const QString& text) {
    QByteArray latin = text.trimmed().toLatin1();
    latin.truncate(leadingNumberLength(latin));
    if (latin.startsWith('+')) latin.remove(0, 1);
    return latin;
}

// A leading number's parts: "-12.5e3" is negative, "12", "5" and 3.
struct LeadingParts {
    bool negative = false;
    QByteArray whole, fraction;
    long long exponent = 0;
};

LeadingParts partsOf(QByteArray number) {
    LeadingParts parts;
    parts.negative = number.startsWith('-');
    if (parts.negative) number.remove(0, 1);
    const qsizetype e = std::max(number.indexOf('e'), number.indexOf('E'));
    if (e >= 0) {
        const QByteArray exponent = number.mid(e + 1);
        const bool below = exponent.startsWith('-');
        // Counted up to far past any place a double has, however many digits follow.
        constexpr long long kFarPlace = 1'000'000'000;
        for (const char digit : exponent)
            if (digit >= '0' && digit <= '9') parts.exponent = std::min(parts.exponent * 10 + (digit - '0'), kFarPlace);
        if (below) parts.exponent = -parts.exponent;
        number.truncate(e);
    }
    const qsizetype point = number.indexOf('.');
    parts.whole = number.left(point < 0 ? number.size() : point);
    if (point >= 0) parts.fraction = number.mid(point + 1);
    return parts;
}

// The largest double is about 1.8 * 10^308: a figure whose first digit is at 10^309 or above is
// past it, one at 10^308 is judged by its double.
constexpr long long kLargestDoublePlace = 308;
// The least double but 0 is about 4.9 * 10^-324: a figure whose digits all lie past 10^-400 is
// read as the 0 it is stored as, rather than written out to its last place.
constexpr long long kFinestReadPlace = -400;

// The plain decimal text of `digits` whose last lies at 10^last: "125" at -1 is "12.5".
std::string plainDecimal(const QByteArray& digits, long long last, bool negative) {
    std::string text = negative ? "-" : "";
    if (last >= 0) return text.append(digits.constData(), std::size_t(digits.size())).append(std::size_t(last), '0');
    const std::size_t decimals = std::size_t(-last);
    std::string shown(digits.constData(), std::size_t(digits.size()));
    if (shown.size() < decimals) shown.insert(0, decimals - shown.size(), '0');
    shown.insert(shown.size() - decimals, 1, '.');
    return text + shown;
}

double readLeadingNumber(const QString& text) {
    const QByteArray latin = leadingNumber(text);
    double value = 0;
    const auto result = std::from_chars(latin.constData(), latin.constData() + latin.size(), value);
    return result.ec == std::errc() ? value : 0;
}

QString withoutGrouping(const QString& text) { return QString(text).remove(u','); }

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

QString Format(double value, const QString& mask) { return Format(Decimal::ofStored(value), mask); }

QString Format(const Decimal& value, const QString& mask) { return formatted(value, parsedMask(mask)); }

QString FormatInFull(double value, const QString& mask) {
    const Decimal exact = Decimal::ofStored(value);
    Mask parsed = parsedMask(mask);
    parsed.decimals = std::max(parsed.decimals, decimalsOf(exact));
    return formatted(exact, parsed);
}

// One stored value, one text, whether it is handed over as a double or as its decimal.
QString Str(double value) { return Str(Decimal::ofStored(value)); }

QString Str(long long value) { return QString::number(value); }

QString Str(const Decimal& value) {
    std::string text = value.exactText().value_or(value.digits(2));
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return QString::fromStdString(text);
}

double CDbl(const QString& text) { return readLeadingNumber(withoutGrouping(text)); }

std::optional<Decimal> CDec(const QString& text) {
    const LeadingParts parts = partsOf(leadingNumber(withoutGrouping(text)));
    QByteArray digits = parts.whole + parts.fraction;
    qsizetype leadingZeros = 0;
    while (leadingZeros < digits.size() && digits[leadingZeros] == '0') ++leadingZeros;
    if (leadingZeros == digits.size()) return Decimal();
    digits.remove(0, leadingZeros);
    // The first digit lies at 10^place, the last at 10^(place - the others).
    const long long place = parts.whole.size() - 1 - leadingZeros + parts.exponent;
    if (place > kLargestDoublePlace) return std::nullopt;
    if (place < kFinestReadPlace) return Decimal();
    const std::optional<Decimal> value =
        Decimal::ofDecimalText(plainDecimal(digits, place - (digits.size() - 1), parts.negative));
    if (place == kLargestDoublePlace && !std::isfinite(value->nearestDouble())) return std::nullopt;
    return value;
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
