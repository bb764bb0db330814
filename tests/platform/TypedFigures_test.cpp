// The one reading of a typed figure (CDec): the decimal typed, exponent and all, held to a reference
// built apart from it on many generated texts: Boost's unbounded integers for the exact value, and
// the C library's strtod for the double it is stored as and for where no double can hold it.
#include "ExactDecimal.h"
#include "platform/Conversions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <gtest/gtest.h>

namespace {

using platform::CDec;
using testing_support::ExactDecimal;

// A typed number in parts, and what the reference makes of them.
struct Typed {
    QString text;
    bool negative = false;
    QString whole, fraction;  // the digits before and after the point, without grouping
    long long exponent = 0;
};

// The same number with its point moved by the exponent: plain digits ExactDecimal reads.
QString plainOf(const Typed& typed) {
    QString digits = typed.whole + typed.fraction;
    long long point = typed.whole.size() + typed.exponent;
    if (point < 0) {
        digits.prepend(QString(-point, u'0'));
        point = 0;
    }
    if (point > digits.size()) digits.append(QString(point - digits.size(), u'0'));
    const QString plain = digits.left(point) + u'.' + digits.mid(point);
    return (typed.negative ? QStringLiteral("-") : QString()) + (plain.startsWith(u'.') ? u'0' + plain : plain);
}

// The place of the first digit that is not 0 (10^place); nothing when every digit is 0.
std::optional<long long> firstPlace(const Typed& typed) {
    const QString digits = typed.whole + typed.fraction;
    for (qsizetype at = 0; at < digits.size(); ++at)
        if (digits[at] != u'0') return typed.whole.size() - 1 - at + typed.exponent;
    return std::nullopt;
}

// The double the C library reads, and whether it overflowed.
double strtodOf(const Typed& typed, bool& overflowed) {
    const QByteArray text = ((typed.negative ? "-" : "") + typed.whole + u'.' + typed.fraction + u'e' +
                             QString::number(typed.exponent))
                                .toLatin1();
    errno = 0;
    const double value = std::strtod(text.constData(), nullptr);
    overflowed = std::isinf(value);
    return value;
}

class Typist {
public:
    explicit Typist(unsigned seed) : random_(seed) {}

    Typed next() {
        Typed typed;
        typed.negative = chance(4);
        typed.whole = digits(wholeLength());
        if (chance(3)) typed.fraction = digits(fractionLength());
        if (typed.whole.isEmpty() && typed.fraction.isEmpty()) typed.whole = digits(1 + below(3));
        if (chance(2)) typed.exponent = exponent();

        QString text = chance(5) ? QStringLiteral("  ") : QString();
        text += typed.negative ? QStringLiteral("-") : chance(6) ? QStringLiteral("+") : QString();
        text += chance(4) ? grouped(typed.whole) : typed.whole;
        if (!typed.fraction.isEmpty() || chance(8)) text += u'.' + typed.fraction;
        if (typed.exponent != 0 || chance(10)) {
            text += chance(2) ? u'e' : u'E';
            text += typed.exponent < 0 ? QStringLiteral("-") : chance(4) ? QStringLiteral("+") : QString();
            text += QString::number(std::llabs(typed.exponent));
        }
        // What follows the number is not read; a second point only where the number has one.
        static const char* const kAfter[] = {"", "", "", " boxes", "abc", "e", "e+", "  ", ".5"};
        const bool hasPoint = text.contains(u'.');
        typed.text = text + QString::fromLatin1(kAfter[below(std::size(kAfter) - (hasPoint ? 0 : 1))]);
        return typed;
    }

private:
    int below(std::size_t bound) { return int(random_() % bound); }
    bool chance(int oneIn) { return below(std::size_t(oneIn)) == 0; }
    QString digits(int count) {
        QString text;
        // Now and then leading zeros, or digits that are all 0.
        const int zeros = chance(6) ? below(std::size_t(count) + 1) : 0;
        for (int n = 0; n < count; ++n) text += QChar(n < zeros ? u'0' : QChar(u'0' + below(10)));
        return text;
    }
    // Mostly a few digits; some near the largest double's 309, some past it.
    int wholeLength() {
        switch (below(10)) {
        case 0: return 300 + below(15);
        case 1: return 0;
        default: return below(22);
        }
    }
    int fractionLength() { return chance(10) ? 380 + below(40) : below(25); }
    long long exponent() {
        switch (below(8)) {
        case 0: return 290 + below(30);
        case 1: return -(310 + below(110));
        case 2: return chance(2) ? 99'999'999'999'999LL : -99'999'999'999'999LL;
        default: return below(61) - 30;
        }
    }
    static QString grouped(QString whole) {
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3) whole.insert(at, u',');
        return whole;
    }

    std::mt19937 random_;
};

TEST(TypedFigures, CDecReadsTheDecimalTypedAndRefusesOnlyWhatNoDoubleHolds) {
    Typist typist(20250611);
    constexpr int kTexts = 60000;
    long long compared = 0, different = 0, past = 0, finest = 0;
    QStringList differences;
    const auto check = [&](bool agrees, const Typed& typed, const QString& what) {
        ++compared;
        if (agrees) return;
        if (++different <= 20) differences << '"' + typed.text.left(60) + "\": " + what;
    };
    for (int n = 0; n < kTexts; ++n) {
        const Typed typed = typist.next();
        const std::optional<platform::Decimal> read = CDec(typed.text);
        bool overflowed = false;
        const double stored = strtodOf(typed, overflowed);
        const std::optional<long long> place = firstPlace(typed);
        check(read.has_value() == !overflowed, typed, overflowed ? "read past the largest double" : "refused");
        if (!read || overflowed) {
            past += overflowed;
            continue;
        }
        // Far finer than the least double, where the double is 0 whatever its digits.
        if (place && *place < -400) {
            ++finest;
            check(read->sign() == 0 && stored == 0, typed, "not 0");
            continue;
        }
        const std::optional<std::string> exact = read->exactText();
        const ExactDecimal expected = place ? ExactDecimal::parse(plainOf(typed)) : ExactDecimal();
        check(exact && ExactDecimal::parse(QString::fromStdString(*exact)) == expected, typed,
              "read as " + QString::fromStdString(exact.value_or("a fraction")).left(60));
        check(read->nearestDouble() == stored, typed, "stored as " + QString::number(read->nearestDouble(), 'g', 17));
    }
    std::printf("%lld comparisons on %d texts (%lld past the largest double, %lld finer than 10^-400): "
                "%lld different\n",
                compared, kTexts, past, finest, different);
    EXPECT_GT(past, kTexts / 20);
    EXPECT_GT(finest, kTexts / 50);
    EXPECT_EQ(different, 0) << differences.join('\n').toStdString();
}

TEST(TypedFigures, TheEdgesOfWhatADoubleHolds) {
    const QString largestDigits = QStringLiteral("17976931348623158") + QString(292, u'0');
    const struct {
        QString text;
        std::optional<QString> exact;  // none: past the largest double
    } cases[] = {
        {"2.5e-3", "0.0025"},
        {"-12E2 boxes", "-1200"},
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {QString(401, u'9'), std::nullopt},
        {"1.7976931348623159e308", std::nullopt},
        {"1.7976931348623158e308", largestDigits},  // read whole, stored as the largest double
        {"1e99999999999999999999", std::nullopt},
        {"1e-400", "0." + QString(399, u'0') + "1"},
        {"1e-401", "0"},
        {"-1e-99999999999999999999", "0"},
        {"0e99999999999999999999", "0"},
    };
    for (const auto& c : cases) {
        const std::optional<platform::Decimal> read = CDec(c.text);
        ASSERT_EQ(read.has_value(), c.exact.has_value()) << c.text.left(40).toStdString();
        if (c.exact) {
            EXPECT_EQ(QString::fromStdString(read->exactText().value_or("")), *c.exact) << c.text.toStdString();
        }
    }
    EXPECT_EQ(CDec("1.7976931348623158e308")->nearestDouble(), std::numeric_limits<double>::max());
}

}  // namespace
