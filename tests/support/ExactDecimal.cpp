/*
 * Keeps a decimal as an unbounded integer of units and a number of places, so 12.345 is 12345 with
 * scale 3. Sums and comparisons first bring both sides to the larger scale, and products add the
 * scales, so no digit is lost. Digits are rounded off only in roundedQuotient() and centsUnits(),
 * which round the magnitude and then restore the sign.
 */
#include "ExactDecimal.h"
#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace testing_support {

namespace {

boost::multiprecision::cpp_int powerOfTen(int exponent) { return boost::multiprecision::pow(boost::multiprecision::cpp_int(10), exponent); }

}  // namespace

ExactDecimal ExactDecimal::of(double value) {
    EXPECT_TRUE(std::isfinite(value));
    // The 'f' format keeps exponents out of the text, which parse() would refuse: 1e-10 arrives as
    // 0.0000000001.
    return parse(QString::number(value, 'f', QLocale::FloatingPointShortest));
}

ExactDecimal ExactDecimal::parse(const QString& text) {
    const bool negative = text.startsWith(u'-');
    Units units = 0;
    int scale = 0;
    bool afterPoint = false;
    for (qsizetype i = negative ? 1 : 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!c.isDigit()) {
            ADD_FAILURE() << "not a decimal: " << text.toStdString();
            return {};
        }
        units = units * 10 + c.digitValue();
        if (afterPoint) ++scale;
    }
    // Negating a cpp_int yields an expression object; the cast gives both branches one type.
    return {negative ? Units(-units) : units, scale};
}

ExactDecimal ExactDecimal::roundedQuotient(long long dividend, long long divisor, int decimals) {
    const Units scaled = abs(Units(dividend)) * powerOfTen(decimals);
    // Doubling the remainder finds the half without a fraction: 1 / 8 to two places is 100 / 8 =
    // 12, remainder 4, and 8 >= 8 makes it 13, or 0.13.
    const Units whole = scaled / divisor + (scaled % divisor * 2 >= divisor ? 1 : 0);
    return {dividend < 0 ? Units(-whole) : whole, decimals};
}

// Only widens: `scale` must be at least scale_, or the exponent turns negative. 1.5 at scale 3
// becomes 1500 units.
ExactDecimal ExactDecimal::scaledTo(int scale) const { return {units_ * powerOfTen(scale - scale_), scale}; }

ExactDecimal ExactDecimal::operator+(const ExactDecimal& other) const {
    const int scale = std::max(scale_, other.scale_);
    return {scaledTo(scale).units_ + other.scaledTo(scale).units_, scale};
}

ExactDecimal ExactDecimal::operator-(const ExactDecimal& other) const {
    return *this + ExactDecimal{Units(-other.units_), other.scale_};
}

ExactDecimal ExactDecimal::operator*(const ExactDecimal& other) const {
    return {units_ * other.units_, scale_ + other.scale_};
}

bool ExactDecimal::operator==(const ExactDecimal& other) const {
    const int scale = std::max(scale_, other.scale_);
    return scaledTo(scale).units_ == other.scaledTo(scale).units_;
}

ExactDecimal::Units ExactDecimal::centsUnits() const {
    if (scale_ <= 2) return scaledTo(2).units_;
    const Units perCent = powerOfTen(scale_ - 2);
    const Units magnitude = abs(units_);
    const Units whole = magnitude / perCent + (magnitude % perCent * 2 >= perCent ? 1 : 0);
    return units_ < 0 ? Units(-whole) : whole;
}

long long ExactDecimal::cents() const {
    const Units cents = centsUnits();
    if (abs(cents) > std::numeric_limits<long long>::max()) ADD_FAILURE() << "cents past long long: " << cents;
    return static_cast<long long>(cents);
}

bool ExactDecimal::endsInHalfCent() const {
    if (scale_ < 3) return false;
    const Units perCent = powerOfTen(scale_ - 2);
    // Ten or a higher power of ten halves exactly, so 0.125 gives 125 % 10 = 5 and matches.
    return abs(units_) % perCent == perCent / 2;
}

QString ExactDecimal::shown() const {
    const Units cents = centsUnits();
    const std::string digits = Units(abs(cents)).str();
    QString whole = QString::fromStdString(digits.size() > 2 ? digits.substr(0, digits.size() - 2) : "0");
    // Working from the right keeps the positions still to come valid.
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3) whole.insert(at, u',');
    const std::string fraction = digits.size() >= 2 ? digits.substr(digits.size() - 2) : "0" + digits;
    // The sign is that of the rounded cents, so -0.004 shows as "0.00".
    return QStringLiteral("%1%2.%3").arg(cents < 0 ? "-" : "", whole, QString::fromStdString(fraction));
}

QString ExactDecimal::exact() const {
    std::string digits = Units(abs(units_)).str();
    if (scale_ > 0) {
        // Zeros are added until one digit stands before the point: 5 units at scale 3 become
        // "0005", then "0.005".
        if (digits.size() <= std::size_t(scale_)) digits.insert(0, std::size_t(scale_) + 1 - digits.size(), '0');
        digits.insert(digits.size() - std::size_t(scale_), 1, '.');
    }
    return QString::fromStdString(units_ < 0 ? "-" + digits : digits);
}

}  // namespace testing_support
