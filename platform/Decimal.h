#pragma once
// An exact decimal: money, quantities and rates worked out without loss. A stored amount, price,
// quantity or rate is a double, and each stands for the decimal it was typed as: its shortest
// round-trip text (0.1 is one tenth, not the 0.1000000000000000055... the double holds). Sums,
// differences and products of those decimals keep every digit, and a figure is rounded once, half
// away from zero, where it is shown, printed or compared in cents: 10.97 x 15.098 at a rate of
// 0.04166 is exactly 172.5249999996 and shows 172.52, however many lines were added before it and
// in whatever order.
//
// Most figures fit a signed 128-bit count of units of a power of ten (a price of two decimals
// times a quantity of three at a rate of five takes ten decimals and some thirty digits), and
// are worked out there, without allocating. A step whose digits do not fit, and a division (hours
// are seconds / 3600), goes over to GMP's rationals (mpq_class of libgmpxx): a well-kept library,
// exact at any size, so no figure ever depends on how large it grew.
#include <QMetaType>
#include <compare>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Decimal {
public:
    // 10^38 is the largest power of ten 128 bits hold: figures of up to 38 decimals stay there.
    static constexpr int kMostScale = 38;

    Decimal() = default;  // 0
    // The decimal `value` was typed as. A value that is not finite was never typed: it reads as 0,
    // as the engine stores NaN as NULL and CDbl reads "inf" (Format and Str show it so too).
    // Inline for whole values, as most quantities are: the SQL sums read a decade of lines with it.
    static Decimal ofStored(double value) {
        if (value > -0x1p53 && value < 0x1p53 && value == static_cast<double>(static_cast<long long>(value)))
            return Decimal(static_cast<long long>(value), 0);
        return ofStoredFraction(value);
    }
    static Decimal ofCents(long long cents);
    static Decimal ofWhole(long long units);
    // A plain decimal: an optional "-", digits with at most one "." among or after them ("-1234.5").
    static std::optional<Decimal> ofDecimalText(std::string_view text);

    // Inline where both figures fit 64 bits, as nearly every figure does: a report adds up a
    // decade of lines with these.
    Decimal operator+(const Decimal& other) const {
        if (narrow() && other.narrow()) {
            const int scale = scale_ > other.scale_ ? scale_ : other.scale_;
            if (scale <= kMostScale && scale - (scale_ < other.scale_ ? scale_ : other.scale_) < kNarrowPowers)
                return Decimal(narrowScaled(scale) + other.narrowScaled(scale), scale);
        }
        return plus(other);
    }
    Decimal operator-(const Decimal& other) const { return *this + -other; }
    Decimal operator*(const Decimal& other) const {
        if (narrow() && other.narrow() && scale_ + other.scale_ <= kMostScale)
            return Decimal(__int128(static_cast<long long>(units_)) * static_cast<long long>(other.units_),
                         scale_ + other.scale_);
        return times(other);
    }
    Decimal operator-() const { return narrow() ? Decimal(-units_, scale_) : negated(); }
    // In place where the figure has as many decimals as the one added, or more: a running sum.
    Decimal& operator+=(const Decimal& other) {
        if (narrow() && other.narrow() && scale_ >= other.scale_ && scale_ - other.scale_ < kNarrowPowers) {
            units_ += other.narrowScaled(scale_);
            return *this;
        }
        return *this = *this + other;
    }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    // Exact: a third of a cent stays a third. `divisor` is not 0.
    Decimal dividedBy(long long divisor) const;

    int sign() const;  // -1, 0 or 1
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

    // Rounded half away from zero to `decimals` places.
    Decimal rounded(int decimals) const;
    // The whole cents, rounded half away from zero; nothing past the range of long long.
    std::optional<long long> cents() const;
    // Rounded half away from zero to `decimals` places, as plain digits with at least one before
    // the point: "-1234.57", "0.50", "12" for no decimals. Never "-0.00".
    std::string digits(int decimals) const;
    // Every digit, as ofDecimalText reads it back: "-172.5249999996"; nothing for a fraction whose
    // decimals never end (a third).
    std::optional<std::string> exactText() const;
    // The double nearest the value (of two as near, the even one): what a figure worked out is
    // stored as. Past the largest double, infinity of its sign.
    double nearestDouble() const;

private:
    struct Rational;  // GMP's, kept out of this header
    Decimal(__int128 units, int scale) : units_(units), scale_(scale) {}
    explicit Decimal(std::shared_ptr<const Rational> exact) : exact_(std::move(exact)) {}
    static Decimal ofRational(Rational value);
    static Decimal ofStoredFraction(double value);
    Decimal plus(const Decimal& other) const;
    Decimal times(const Decimal& other) const;
    Decimal negated() const;

    // 10^0 to 10^18: each of them times a 64-bit figure fits 128 bits, and so does a sum of two such.
    static constexpr int kNarrowPowers = 19;
    static constexpr long long kNarrowPowersOfTen[kNarrowPowers] = {
        1LL, 10LL, 100LL, 1000LL, 10000LL, 100000LL, 1000000LL, 10000000LL, 100000000LL, 1000000000LL,
        10000000000LL, 100000000000LL, 1000000000000LL, 10000000000000LL, 100000000000000LL,
        1000000000000000LL, 10000000000000000LL, 100000000000000000LL, 1000000000000000000LL};
    bool narrow() const { return !exact_ && units_ == static_cast<long long>(units_); }
    // Told at `scale` decimals: no fewer than its own, and fewer than kNarrowPowers more.
    __int128 narrowScaled(int scale) const {
        return __int128(static_cast<long long>(units_)) * kNarrowPowersOfTen[scale - scale_];
    }
    Rational rational() const;
    bool fixed() const { return !exact_; }

    // The value is units_ / 10^scale_ while it fits; past that, exact_ holds it.
    __int128 units_ = 0;
    int scale_ = 0;
    std::shared_ptr<const Rational> exact_;
};

}  // namespace platform

// List cells hold figures worked out exactly as they are.
Q_DECLARE_METATYPE(platform::Decimal)
