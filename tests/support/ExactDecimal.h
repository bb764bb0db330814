#pragma once
// Money worked out in exact decimal arithmetic, the reference the amounts shown are held to: a
// double is read as the decimal its shortest text names (what the user typed), and sums and
// products keep every digit. Any step that would overflow fails the running test.
#include <QString>

namespace testing_support {

class ExactDecimal {
public:
    ExactDecimal() = default;
    static ExactDecimal of(double value);
    static ExactDecimal ofCents(long long cents) { return {cents, 2}; }
    // "-12.345" and the like: digits, at most one point, an optional leading minus.
    static ExactDecimal parse(const QString& text);

    ExactDecimal operator+(const ExactDecimal& other) const;
    ExactDecimal operator-(const ExactDecimal& other) const;
    ExactDecimal operator*(const ExactDecimal& other) const;

    // The whole number of cents, rounded half away from zero.
    long long cents() const;
    bool endsInHalfCent() const;
    // As the lists show money: "-1,234.57".
    QString shown() const;

private:
    ExactDecimal(__int128 units, int scale) : units_(units), scale_(scale) {}
    ExactDecimal scaledTo(int scale) const;

    __int128 units_ = 0;  // the value times 10^scale_
    int scale_ = 0;
};

}  // namespace testing_support
