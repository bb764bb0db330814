#pragma once
// Exact decimal arithmetic, the reference the program's own decimal type (platform/Decimal.h) is held
// to, built apart from it: Boost's unbounded integers where the program uses GMP, and Qt's shortest
// text of a double where the program uses the C++ library's. A double is read as the decimal its
// shortest text names (what the user typed), and sums and products keep every digit.
#include <QString>
#include <boost/multiprecision/cpp_int.hpp>

namespace testing_support {

class ExactDecimal {
public:
    ExactDecimal() = default;
    static ExactDecimal of(double value);
    static ExactDecimal ofCents(long long cents) { return {cents, 2}; }
    // "-12.345" and the like: digits, at most one point, an optional leading minus.
    static ExactDecimal parse(const QString& text);
    // dividend / divisor rounded half away from zero to `decimals` places; divisor > 0.
    static ExactDecimal roundedQuotient(long long dividend, long long divisor, int decimals);

    ExactDecimal operator+(const ExactDecimal& other) const;
    ExactDecimal operator-(const ExactDecimal& other) const;
    ExactDecimal operator*(const ExactDecimal& other) const;
    bool operator==(const ExactDecimal& other) const;

    // The whole number of cents, rounded half away from zero; fails the running test past the
    // range of long long.
    long long cents() const;
    bool endsInHalfCent() const;
    // As the lists show money: "-1,234.57".
    QString shown() const;
    // Every digit: "-172.5249999996".
    QString exact() const;

private:
    using Units = boost::multiprecision::cpp_int;
    ExactDecimal(Units units, int scale) : units_(std::move(units)), scale_(scale) {}
    ExactDecimal scaledTo(int scale) const;
    Units centsUnits() const;

    Units units_ = 0;  // the value times 10^scale_
    int scale_ = 0;
};

}  // namespace testing_support
