#include "ExactDecimal.h"
#include <QLocale>
#include <array>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>

namespace testing_support {

namespace {

void failOnOverflow(bool overflowed) {
    if (overflowed) ADD_FAILURE() << "exact decimal arithmetic overflowed";
}

__int128 times(__int128 a, __int128 b) {
    __int128 product = 0;
    failOnOverflow(__builtin_mul_overflow(a, b, &product));
    return product;
}

__int128 plus(__int128 a, __int128 b) {
    __int128 sum = 0;
    failOnOverflow(__builtin_add_overflow(a, b, &sum));
    return sum;
}

__int128 powerOfTen(int exponent) {
    __int128 power = 1;
    for (int i = 0; i < exponent; ++i) power = times(power, 10);
    return power;
}

}  // namespace

ExactDecimal ExactDecimal::of(double value) {
    EXPECT_TRUE(std::isfinite(value));
    std::array<char, 400> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return parse(QString::fromLatin1(text.data(), written.ptr - text.data()));
}

ExactDecimal ExactDecimal::parse(const QString& text) {
    const bool negative = text.startsWith(u'-');
    __int128 units = 0;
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
        units = plus(times(units, 10), c.digitValue());
        if (afterPoint) ++scale;
    }
    return {negative ? -units : units, scale};
}

ExactDecimal ExactDecimal::scaledTo(int scale) const { return {times(units_, powerOfTen(scale - scale_)), scale}; }

ExactDecimal ExactDecimal::operator+(const ExactDecimal& other) const {
    const int scale = std::max(scale_, other.scale_);
    return {plus(scaledTo(scale).units_, other.scaledTo(scale).units_), scale};
}

ExactDecimal ExactDecimal::operator-(const ExactDecimal& other) const {
    return *this + ExactDecimal{times(other.units_, -1), other.scale_};
}

ExactDecimal ExactDecimal::operator*(const ExactDecimal& other) const {
    return {times(units_, other.units_), scale_ + other.scale_};
}

long long ExactDecimal::cents() const {
    if (scale_ <= 2) return static_cast<long long>(scaledTo(2).units_);
    const __int128 perCent = powerOfTen(scale_ - 2);
    const __int128 magnitude = units_ < 0 ? -units_ : units_;
    const __int128 whole = magnitude / perCent + (magnitude % perCent * 2 >= perCent ? 1 : 0);
    return static_cast<long long>(units_ < 0 ? -whole : whole);
}

bool ExactDecimal::endsInHalfCent() const {
    if (scale_ < 3) return false;
    const __int128 perCent = powerOfTen(scale_ - 2);
    return (units_ < 0 ? -units_ : units_) % perCent == perCent / 2;
}

QString ExactDecimal::shown() const {
    const long long cents = this->cents();
    const long long magnitude = cents < 0 ? -cents : cents;
    const QString dollars = QLocale(QLocale::English, QLocale::UnitedStates).toString(magnitude / 100);
    return QStringLiteral("%1%2.%3").arg(cents < 0 ? "-" : "", dollars).arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace testing_support
