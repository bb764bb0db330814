// The exact money type against an exact reference built apart from it, on both of its paths: the
// 128-bit one and GMP's rationals past it.
#include "ExactDecimal.h"
#include "platform/Decimal.h"
#include <QLocale>
#include <bit>
#include <cmath>
#include <random>
#include <gtest/gtest.h>

using platform::Decimal;
using testing_support::ExactDecimal;

namespace {

// The reference's digits and the type's agree.
void expectSame(const Decimal& money, const ExactDecimal& exact, const std::string& what) {
    // A value with no finite decimal form has no exact text, so this check comes before the
    // dereference. ASSERT leaves only this helper; the calling test carries on with its next
    // value.
    const std::optional<std::string> text = money.exactText();
    ASSERT_TRUE(text.has_value()) << what;
    EXPECT_TRUE(ExactDecimal::parse(QString::fromStdString(*text)) == exact)
        << what << ": " << *text << " against " << exact.exact().toStdString();
}

// Doubles of every shape a stored number takes: whole, a few decimals, the most a double holds,
// tiny and huge, either sign.
double randomStored(std::mt19937_64& random) {
    std::uniform_int_distribution<int> shape(0, 5);
    switch (shape(random)) {
    // The draw is unsigned, so it is cast to a signed type before the subtraction, which would
    // otherwise wrap for the lower half. The range is -1000000000 to 1000000000.
    case 0: return double(std::int64_t(random() % 2000000001) - 1000000000);
    case 1: return double(std::int64_t(random() % 200000000001) - 100000000000) / 100;
    case 2: return double(std::int64_t(random() % 2000000000001) - 1000000000000) / std::pow(10.0, random() % 11);
    // The mask clears the sign and the lowest exponent bit. The exponent field is then never all
    // ones, so no infinity or NaN comes out, while subnormals and values near 1e308 still can.
    case 3: return std::bit_cast<double>(random() & 0x7fefffffffffffffULL) * ((random() & 1) ? 1 : -1);
    // A whole number from 1 to 1000000 scaled by 2^-100 to 2^99, so its decimal text usually runs
    // to the full length a double needs.
    case 4: return std::ldexp(double(random() % 1000000 + 1), int(random() % 200) - 100);
    default: return double(random() % 100000000) / 100000000;
    }
}

TEST(Decimal, ReadsAStoredDoubleAsItsShortestText) {
    // The seed is fixed so that a failing value comes up again on the next run.
    std::mt19937_64 random(7);
    for (int n = 0; n < 20000; ++n) {
        const double value = randomStored(random);
        if (!std::isfinite(value)) continue;
        // Seventeen significant digits tell any double from its neighbours, so the label names the
        // exact value that failed.
        expectSame(Decimal::ofStored(value), ExactDecimal::of(value), QString::number(value, 'g', 17).toStdString());
    }
    // NaN reads as zero, and negative zero loses its sign.
    EXPECT_EQ(Decimal::ofStored(std::nan("")), Decimal());
    EXPECT_EQ(Decimal::ofStored(-0.0).sign(), 0);
}

TEST(Decimal, AddsAndMultipliesExactlyPastOneHundredAndTwentyEightBits) {
    std::mt19937_64 random(11);
    for (int n = 0; n < 5000; ++n) {
        const double a = randomStored(random), b = randomStored(random), c = randomStored(random);
        if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) continue;
        // Shortest texts have up to 17 digits, so a product can have 34 and its square below 68,
        // while 128 bits hold about 38. Widely separated exponents push the subtraction past that
        // as well.
        const Decimal product = Decimal::ofStored(a) * Decimal::ofStored(b) - Decimal::ofStored(c);
        const ExactDecimal exact = ExactDecimal::of(a) * ExactDecimal::of(b) - ExactDecimal::of(c);
        expectSame(product, exact, std::to_string(a) + " x " + std::to_string(b) + " - " + std::to_string(c));
        expectSame(product * product + product, exact * exact + exact, "squared");
    }
}

// A running sum adds in place while it fits: whole values into decimal ones, decimals finer than
// the sum's, and on past 64 bits of units.
TEST(Decimal, AddsUpARunningSumExactly) {
    std::mt19937_64 random(13);
    for (int sumNumber = 0; sumNumber < 200; ++sumNumber) {
        Decimal sum;
        ExactDecimal exact;
        for (int n = 0; n < 200; ++n) {
            // Even sums add whole cents up to 9999999999.99; odd ones mix all the shapes, so the
            // scale of the running sum changes as it goes.
            const double value = sumNumber % 2 ? randomStored(random) : double(random() % 1000000000000) / 100;
            if (!std::isfinite(value)) continue;
            sum += Decimal::ofStored(value);
            exact = exact + ExactDecimal::of(value);
        }
        expectSame(sum, exact, "sum " + std::to_string(sumNumber));
    }
    // One such amount fits a signed 64-bit integer, but four make 3.6e19 cents, past even the
    // unsigned limit of about 1.8e19. The whole 1 adds 100 cents, which gives 360000000000000001.
    Decimal pastSixtyFourBits = Decimal::ofCents(9000000000000000000LL);
    for (int n = 0; n < 3; ++n) pastSixtyFourBits += Decimal::ofCents(9000000000000000000LL);
    pastSixtyFourBits += Decimal::ofWhole(1);
    EXPECT_EQ(pastSixtyFourBits, *Decimal::ofDecimalText("360000000000000001"));
}

TEST(Decimal, ComparesAcrossItsTwoPaths) {
    const Decimal small = *Decimal::ofDecimalText("0.000000000000000000000000000001");
    // Its 42 digits are more than 128 bits can hold, so comparing it with a cent sets a value of
    // one path against one of the other.
    const Decimal huge = *Decimal::ofDecimalText("123456789012345678901234567890123456789012");
    EXPECT_LT(small, Decimal::ofCents(1));
    EXPECT_GT(huge, Decimal::ofCents(1));
    EXPECT_LT(-huge, -small);
    // The cent must survive being added to a 42-digit number, and the difference must equal a cent
    // that never left the short path.
    EXPECT_EQ((huge + Decimal::ofCents(1)) - huge, Decimal::ofCents(1));
    // The quotient has to be kept as a fraction: a third cut to any number of decimals would give
    // 0.999... when multiplied back.
    EXPECT_EQ(Decimal::ofWhole(1).dividedBy(3) * Decimal::ofWhole(3), Decimal::ofWhole(1));
    EXPECT_EQ(*Decimal::ofDecimalText("2.50"), *Decimal::ofDecimalText("2.5"));
}

// One row: the text read, the places asked for and the exact figure expected, trailing zeros
// included.
struct RoundCase {
    const char* value;
    int decimals;
    const char* digits;
};

TEST(Decimal, RoundsHalfAwayFromZeroOnce) {
    // Rounding looks at the whole value in one step: 172.5249999996 taken first to three places
    // would be 172.525 and then 172.53, not 172.52. A result of zero carries no minus sign, and a
    // carry may lengthen the number, as 999999999999.995 shows.
    const RoundCase cases[] = {
        {"2.675", 2, "2.68"},
        {"-2.675", 2, "-2.68"},
        {"172.5249999996", 2, "172.52"},
        {"0.0049999999", 2, "0.00"},
        {"-0.0049999999", 2, "0.00"},
        {"-0.005", 2, "-0.01"},
        {"999999999999.995", 2, "1000000000000.00"},
        {"12.5", 0, "13"},
        {"1.5", 2, "1.50"},
        {"0", 2, "0.00"},
        {"123456789012345678901234567890123456789.005", 2, "123456789012345678901234567890123456789.01"},
        {"-123456789012345678901234567890123456789.0049", 2, "-123456789012345678901234567890123456789.00"},
    };
    for (const RoundCase& c : cases) EXPECT_EQ(Decimal::ofDecimalText(c.value)->digits(c.decimals), c.digits) << c.value;
    // A third of a cent and two thirds, off the decimal path.
    EXPECT_EQ(Decimal::ofCents(1).dividedBy(3).digits(2), "0.00");
    // Two thirds of a cent is 0.00666..., nearer to one cent than to none; the half cent below it
    // goes away from zero.
    EXPECT_EQ(Decimal::ofCents(2).dividedBy(3).digits(2), "0.01");
    EXPECT_EQ(Decimal::ofCents(-1).dividedBy(2).digits(2), "-0.01");
    // A third has no last decimal, so there is no exact text to give; an eighth ends at 0.125.
    EXPECT_FALSE(Decimal::ofWhole(1).dividedBy(3).exactText().has_value());
    EXPECT_EQ(Decimal::ofWhole(1).dividedBy(8).exactText(), "0.125");
}

// Rounding a fraction finer than 38 places keeps its value, and the figure reads on at any places
// (the 128-bit path's table of powers ends at 10^38).
TEST(Decimal, RoundsPastItsLargestScale) {
    for (const int decimals : {39, 40, 45, 70}) {
        for (const long long cents : {1LL, -2LL}) {
            const auto reference = [cents](int places) {
                // Cents divided by 3 are hundredths divided by 3, hence the divisor 300: one cent
                // gives 0.00333... and minus two give -0.00666...
                return ExactDecimal::roundedQuotient(cents, 300, places).exact().toStdString();
            };
            const Decimal rounded = Decimal::ofCents(cents).dividedBy(3).rounded(decimals);
            const std::string what = std::to_string(cents) + "/300 to " + std::to_string(decimals);
            EXPECT_EQ(rounded.exactText(), reference(decimals)) << what;
            EXPECT_TRUE(rounded == *Decimal::ofDecimalText(reference(decimals))) << what;
            // Showing fewer places rounds a second time. The reference rounds the quotient only
            // once, and the two agree because runs of 3s or 6s never come to a half.
            for (const int shown : {0, 1, 2, 5, 38, decimals})
                EXPECT_EQ(rounded.digits(shown), reference(shown)) << what << " shown to " << shown;
            EXPECT_EQ(rounded.rounded(4).exactText(), reference(4)) << what;
        }
    }
}

TEST(Decimal, TellsCentsWithinTheirRange) {
    // The stored double counts as its shortest text, 1234.565, whose half cent goes up to 123457.
    EXPECT_EQ(Decimal::ofStored(1234.565).cents(), 123457);
    EXPECT_EQ(Decimal::ofStored(-0.005).cents(), -1);
    // The largest long long is 9223372036854775807, here as cents. One cent more gives no result
    // rather than a wrapped one.
    EXPECT_EQ(Decimal::ofDecimalText("92233720368547758.07")->cents(), std::numeric_limits<long long>::max());
    EXPECT_FALSE(Decimal::ofDecimalText("92233720368547758.08")->cents().has_value());
}

TEST(Decimal, ReadsOnlyPlainDecimalText) {
    for (const char* bad : {"", "-", ".", "1,000", "1e5", "+1", "1.2.3", " 1"})
        EXPECT_FALSE(Decimal::ofDecimalText(bad).has_value()) << bad;
    // Digits may be absent on one side of the point, though not on both, as the lone point above
    // shows.
    EXPECT_EQ(Decimal::ofDecimalText("-.5")->digits(2), "-0.50");
    EXPECT_EQ(Decimal::ofDecimalText("7.")->digits(0), "7");
}

}  // namespace

namespace {

// The double nearest a decimal text, by Qt's reading of it: apart from the type's own.
double nearestByQt(const QString& text) {
    bool read = false;
    const double value = text.toDouble(&read);
    EXPECT_TRUE(read) << text.toStdString();
    return value;
}

TEST(Decimal, GivesTheDoubleNearestItsValue) {
    std::mt19937_64 random(13);
    for (int n = 0; n < 20000; ++n) {
        const double a = randomStored(random), b = randomStored(random);
        if (!std::isfinite(a) || !std::isfinite(b)) continue;
        // The shortest text of a double must lead back to that same double.
        EXPECT_EQ(Decimal::ofStored(a).nearestDouble(), a) << QString::number(a, 'g', 17).toStdString();
        const QString difference = (ExactDecimal::of(a) - ExactDecimal::of(b)).exact();
        // The difference is taken between the decimal texts and rounded to a double once.
        // Subtracting the doubles themselves would carry their binary error along: 0.4 - 0.3 gives
        // 0.10000000000000003 that way, not 0.1.
        EXPECT_EQ((Decimal::ofStored(a) - Decimal::ofStored(b)).nearestDouble(), nearestByQt(difference))
            << difference.toStdString();
    }
    EXPECT_EQ((Decimal::ofStored(0.4) - Decimal::ofStored(0.3)).nearestDouble(), 0.1);
    // Halfway between two doubles: the even one.
    EXPECT_EQ(Decimal::ofDecimalText("9007199254740993")->nearestDouble(), 9007199254740992.0);
    // Doubles of this size are 2 apart, so ...995 lies midway between ...994 and ...996, and the
    // latter has the even significand.
    EXPECT_EQ(Decimal::ofDecimalText("-9007199254740995")->nearestDouble(), -9007199254740996.0);
    // The slightest excess over the halfway point decides for the upper neighbour, so no digit may
    // be dropped before rounding.
    EXPECT_EQ(Decimal::ofDecimalText("9007199254740993.000000000000000000000000000001")->nearestDouble(),
              9007199254740994.0);
    // Fractions that never end, the least subnormal and past the largest double.
    EXPECT_EQ(Decimal::ofWhole(1).dividedBy(3).nearestDouble(), 1.0 / 3);
    EXPECT_EQ(Decimal::ofWhole(-2).dividedBy(7).nearestDouble(), -2.0 / 7);
    // This is 5e-324, whose nearest double is the least subnormal, about 4.94e-324.
    const QString tiny = QStringLiteral("0.") + QString(323, u'0') + QStringLiteral("5");
    EXPECT_EQ(Decimal::ofDecimalText(tiny.toStdString())->nearestDouble(), nearestByQt(tiny));
    EXPECT_EQ(Decimal::ofDecimalText(tiny.toStdString())->nearestDouble(), std::numeric_limits<double>::denorm_min());
    // 10^309 lies beyond the largest double, about 1.8e308, and becomes infinity.
    EXPECT_EQ(Decimal::ofDecimalText("1" + std::string(309, '0'))->nearestDouble(),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(Decimal().nearestDouble(), 0.0);
}

}  // namespace
