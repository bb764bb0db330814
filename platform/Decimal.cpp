#include "platform/Decimal.h"

#include <gmpxx.h>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace platform {

struct Decimal::Rational {
    mpq_class value;
};

namespace {

using Wide = __int128;
using WideMagnitude = unsigned __int128;

// The one value whose negation does not fit.
constexpr Wide kLeastWide = -Wide((WideMagnitude(1) << 127) - 1) - 1;

constexpr int kMostScale = Decimal::kMostScale;

constexpr std::array<Wide, kMostScale + 1> kPowersOfTen = [] {
    std::array<Wide, kMostScale + 1> powers{};
    powers[0] = 1;
    for (int n = 1; n <= kMostScale; ++n) powers[n] = powers[n - 1] * 10;
    return powers;
}();

WideMagnitude magnitudeOf(Wide units) { return units < 0 ? WideMagnitude(0) - WideMagnitude(units) : WideMagnitude(units); }

// `units` at `from` decimals, told at `to` (>= from); false when that does not fit.
bool scaledUp(Wide units, int from, int to, Wide& scaled) {
    if (to == from) {
        scaled = units;
        return true;
    }
    if (to > kMostScale) return false;
    return !__builtin_mul_overflow(units, kPowersOfTen[std::size_t(to - from)], &scaled);
}

mpz_class bigOf(Wide units) {
    const WideMagnitude magnitude = magnitudeOf(units);
    const std::uint64_t words[2] = {std::uint64_t(magnitude), std::uint64_t(magnitude >> 64)};
    mpz_class big;
    mpz_import(big.get_mpz_t(), 2, -1, sizeof(std::uint64_t), 0, 0, words);
    if (units < 0) big = -big;
    return big;
}

// The 128-bit integer `big` is, when it is one.
std::optional<Wide> wideOf(const mpz_class& big) {
    if (mpz_sizeinbase(big.get_mpz_t(), 2) > 127) return std::nullopt;
    std::uint64_t words[2] = {0, 0};
    mpz_export(words, nullptr, -1, sizeof(std::uint64_t), 0, 0, big.get_mpz_t());
    const Wide magnitude = Wide((WideMagnitude(words[1]) << 64) | words[0]);
    return sgn(big) < 0 ? -magnitude : magnitude;
}

mpz_class powerOfTen(int exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return power;
}

// The decimal digits of `magnitude`.
std::string digitsOf(WideMagnitude magnitude) {
    std::array<char, 40> buffer{};
    char* first = buffer.data() + buffer.size();
    // Dividing 128 bits is a call of its own; most figures fit 64.
    while (magnitude > std::numeric_limits<std::uint64_t>::max()) {
        *--first = char('0' + int(magnitude % 10));
        magnitude /= 10;
    }
    auto narrow = std::uint64_t(magnitude);
    do {
        *--first = char('0' + int(narrow % 10));
        narrow /= 10;
    } while (narrow != 0);
    return std::string(first, buffer.data() + buffer.size());
}

// `magnitude` told at `decimals` places as text: a point before the last `decimals` digits, and
// at least one digit before it.
std::string withPoint(std::string magnitude, int decimals, bool negative) {
    if (decimals > 0) {
        if (magnitude.size() <= std::size_t(decimals)) magnitude.insert(0, std::size_t(decimals) + 1 - magnitude.size(), '0');
        magnitude.insert(magnitude.size() - std::size_t(decimals), 1, '.');
    }
    return negative ? '-' + magnitude : magnitude;
}

// `value` rounded half away from zero, as a whole number of units of 10^-decimals.
mpz_class roundedUnits(const mpq_class& value, int decimals) {
    mpz_class whole = abs(value.get_num()) * powerOfTen(decimals);
    mpz_class rest;
    mpz_tdiv_qr(whole.get_mpz_t(), rest.get_mpz_t(), whole.get_mpz_t(), value.get_den_mpz_t());
    if (rest * 2 >= value.get_den()) ++whole;
    if (sgn(value) < 0) whole = -whole;
    return whole;
}

// Exact powers of ten as doubles, up to the most digits any decimal keeps through a double.
constexpr int kMostSureDigits = 15;
constexpr std::array<double, kMostSureDigits + 1> kDoublePowersOfTen = [] {
    std::array<double, kMostSureDigits + 1> powers{};
    powers[0] = 1;
    for (int n = 1; n <= kMostSureDigits; ++n) powers[n] = powers[n - 1] * 10;
    return powers;
}();

// Most stored values were typed with a few decimals. A decimal of at most 15 significant digits
// is the only one of so few digits that reads back as its double, so any count of decimals at
// which the value is such a decimal gives the value of its shortest text without writing it out.
// Counts from two, as most are amounts: the value is `whole` units of the count returned, or the
// count is 0 where none is found.
int fewDigitsScale(double value, long long& whole) {
    for (int scale = 2; scale <= kMostSureDigits; ++scale) {
        const double power = kDoublePowersOfTen[std::size_t(scale)];
        const double scaled = value * power;
        if (std::fabs(scaled) >= kDoublePowersOfTen[kMostSureDigits]) return 0;
        // The nearest whole number or one beside it: a miss only tries the next scale.
        whole = static_cast<long long>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
        // Both are exact, and the division rounds to the double nearest their quotient.
        if (double(whole) / power == value) return scale;
    }
    return 0;
}

// The numerator and denominator of `value` / 2^exponent, as whole numbers.
std::pair<mpz_class, mpz_class> overPowerOfTwo(const mpq_class& value, long exponent) {
    std::pair<mpz_class, mpz_class> fraction{value.get_num(), value.get_den()};
    mpz_class& scaled = exponent >= 0 ? fraction.second : fraction.first;
    mpz_mul_2exp(scaled.get_mpz_t(), scaled.get_mpz_t(), mp_bitcnt_t(exponent >= 0 ? exponent : -exponent));
    return fraction;
}

// The double nearest `value` (> 0): its quotient by the place of a double's last bit there (no
// finer than the least subnormal's), rounded once, a tie to the even one.
double nearestDoubleOf(const mpq_class& value) {
    using Limits = std::numeric_limits<double>;
    // 2^top <= value < 2^(top + 1)
    long top = long(mpz_sizeinbase(value.get_num_mpz_t(), 2)) - long(mpz_sizeinbase(value.get_den_mpz_t(), 2));
    if (const auto [numerator, denominator] = overPowerOfTwo(value, top); numerator < denominator) --top;
    if (top >= Limits::max_exponent) return Limits::infinity();
    const long lastBit = std::max(top - (Limits::digits - 1), long(Limits::min_exponent - Limits::digits));
    const auto [dividend, divisor] = overPowerOfTwo(value, lastBit);
    mpz_class whole, rest;
    mpz_tdiv_qr(whole.get_mpz_t(), rest.get_mpz_t(), dividend.get_mpz_t(), divisor.get_mpz_t());
    const int half = cmp(mpz_class(rest * 2), divisor);
    if (half > 0 || (half == 0 && mpz_odd_p(whole.get_mpz_t()))) ++whole;
    // At most 2^53: exact as a double, and so is its scaling, short of infinity.
    return std::ldexp(whole.get_d(), int(lastBit));
}

}  // namespace

Decimal Decimal::ofRational(Rational value) {
    value.value.canonicalize();
    return Decimal(std::make_shared<const Rational>(std::move(value)));
}

Decimal::Rational Decimal::rational() const {
    if (exact_) return *exact_;
    Rational value{mpq_class(bigOf(units_), powerOfTen(scale_))};
    value.value.canonicalize();
    return value;
}

// Whole values below 2^53 are read in the header.
Decimal Decimal::ofStoredFraction(double value) {
    if (!std::isfinite(value)) return {};
    long long whole = 0;
    if (const int scale = fewDigitsScale(value, whole)) return Decimal(whole, scale);
    // The shortest text that reads back as the value: "-d.ddde-xx", at most 17 digits.
    std::array<char, 32> text{};
    const char* const end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific).ptr;
    const char* at = text.data();
    const bool negative = *at == '-';
    if (negative) ++at;
    long long mantissa = 0;
    int digits = 0;
    for (; at < end && *at != 'e'; ++at) {
        if (*at == '.') continue;
        mantissa = mantissa * 10 + (*at - '0');
        ++digits;
    }
    int exponent = 0;
    std::from_chars(at + 1 + (at[1] == '+'), end, exponent);
    exponent -= digits - 1;
    const Wide units = negative ? -Wide(mantissa) : Wide(mantissa);
    if (exponent <= 0 && -exponent <= kMostScale) return Decimal(units, -exponent);
    Wide scaled = 0;
    if (exponent > 0 && scaledUp(units, 0, exponent, scaled)) return Decimal(scaled, 0);
    if (exponent > 0) return ofRational({mpq_class(bigOf(units) * powerOfTen(exponent))});
    return ofRational({mpq_class(bigOf(units), powerOfTen(-exponent))});
}

Decimal Decimal::ofCents(long long cents) { return Decimal(cents, 2); }

Decimal Decimal::ofWhole(long long units) { return Decimal(units, 0); }

std::optional<Decimal> Decimal::ofDecimalText(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto allDigits = [](std::string_view part) { return part.find_first_not_of("0123456789") == std::string_view::npos; };
    if (whole.empty() && fraction.empty()) return std::nullopt;
    if (!allDigits(whole) || !allDigits(fraction)) return std::nullopt;
    const int scale = int(fraction.size());
    // 38 digits always fit 128 bits: read them there, as the sums the engine hands over are.
    if (whole.size() + fraction.size() <= std::size_t(kMostScale)) {
        Wide units = 0;
        for (const std::string_view part : {whole, fraction})
            for (const char digit : part) units = units * 10 + (digit - '0');
        return Decimal(negative ? -units : units, scale);
    }
    mpz_class units(std::string(whole).append(fraction), 10);
    if (negative) units = -units;
    if (const std::optional<Wide> wide = wideOf(units); wide && scale <= kMostScale) return Decimal(*wide, scale);
    return ofRational({mpq_class(units, powerOfTen(scale))});
}

Decimal Decimal::plus(const Decimal& other) const {
    if (fixed() && other.fixed()) {
        const int scale = std::max(scale_, other.scale_);
        Wide a = 0, b = 0, sum = 0;
        if (scaledUp(units_, scale_, scale, a) && scaledUp(other.units_, other.scale_, scale, b) &&
            !__builtin_add_overflow(a, b, &sum))
            return Decimal(sum, scale);
    }
    return ofRational({rational().value + other.rational().value});
}

Decimal Decimal::times(const Decimal& other) const {
    if (fixed() && other.fixed()) {
        Wide product = 0;
        if (scale_ + other.scale_ <= kMostScale && !__builtin_mul_overflow(units_, other.units_, &product))
            return Decimal(product, scale_ + other.scale_);
    }
    return ofRational({rational().value * other.rational().value});
}

Decimal Decimal::negated() const {
    if (fixed() && units_ != kLeastWide) return Decimal(-units_, scale_);
    return ofRational({-rational().value});
}

Decimal Decimal::dividedBy(long long divisor) const {
    return ofRational({rational().value / mpq_class(static_cast<long>(divisor))});
}

int Decimal::sign() const {
    if (exact_) return sgn(exact_->value);
    return units_ < 0 ? -1 : units_ > 0 ? 1 : 0;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    if (a.fixed() && b.fixed()) {
        const int scale = std::max(a.scale_, b.scale_);
        Wide left = 0, right = 0;
        if (scaledUp(a.units_, a.scale_, scale, left) && scaledUp(b.units_, b.scale_, scale, right)) return left <=> right;
    }
    return cmp(a.rational().value, b.rational().value) <=> 0;
}

Decimal Decimal::rounded(int decimals) const {
    if (fixed()) {
        if (scale_ <= decimals) return *this;
        const Wide unit = kPowersOfTen[std::size_t(scale_ - decimals)];
        Wide whole = units_ / unit;
        const WideMagnitude rest = magnitudeOf(units_ % unit);
        if (rest * 2 >= WideMagnitude(unit)) whole += units_ < 0 ? -1 : 1;
        return Decimal(whole, decimals);
    }
    const mpz_class whole = roundedUnits(exact_->value, decimals);
    // Finer than the largest scale it stays a fraction: the 128-bit path's powers end at 10^38.
    if (const std::optional<Wide> wide = wideOf(whole); wide && decimals <= kMostScale) return Decimal(*wide, decimals);
    return ofRational({mpq_class(whole, powerOfTen(decimals))});
}

std::optional<long long> Decimal::cents() const {
    const Decimal shown = rounded(2);
    Wide cents = 0;
    if (!shown.fixed() || !scaledUp(shown.units_, shown.scale_, 2, cents)) return std::nullopt;
    if (cents < std::numeric_limits<long long>::min() || cents > std::numeric_limits<long long>::max())
        return std::nullopt;
    return static_cast<long long>(cents);
}

std::string Decimal::digits(int decimals) const {
    if (fixed()) {
        const Decimal shown = rounded(decimals);
        Wide units = 0;
        if (scaledUp(shown.units_, shown.scale_, decimals, units))
            return withPoint(digitsOf(magnitudeOf(units)), decimals, units < 0);
    }
    const mpz_class units = roundedUnits(rational().value, decimals);
    return withPoint(mpz_class(abs(units)).get_str(), decimals, sgn(units) < 0);
}

std::optional<std::string> Decimal::exactText() const {
    if (fixed()) return withPoint(digitsOf(magnitudeOf(units_)), scale_, units_ < 0);
    // A finite decimal's denominator divides a power of ten: it has no prime but 2 and 5.
    const mpz_class& denominator = exact_->value.get_den();
    mpz_class rest = denominator;
    const mp_bitcnt_t twos = mpz_scan1(rest.get_mpz_t(), 0);
    mpz_tdiv_q_2exp(rest.get_mpz_t(), rest.get_mpz_t(), twos);
    const mp_bitcnt_t fives = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(5).get_mpz_t());
    if (rest != 1) return std::nullopt;
    const int decimals = int(std::max(twos, fives));
    return digits(decimals);
}

double Decimal::nearestDouble() const {
    // Both exact as doubles, and their quotient rounds to the nearest.
    if (fixed() && magnitudeOf(units_) <= (WideMagnitude(1) << std::numeric_limits<double>::digits) &&
        scale_ <= kMostSureDigits)
        return double(static_cast<long long>(units_)) / kDoublePowersOfTen[std::size_t(scale_)];
    const mpq_class value = rational().value;
    if (sgn(value) == 0) return 0;
    const double magnitude = nearestDoubleOf(abs(value));
    return sgn(value) < 0 ? -magnitude : magnitude;
}

}  // namespace platform
