// Amounts are worked out exactly from the decimals typed and shown rounded half away from zero to
// the cent, whatever the order of the arithmetic that made them; a stored double shows as typed.
#include "ExactDecimal.h"
#include "platform/Conversions.h"
#include <algorithm>
#include <random>
#include <vector>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::ExactDecimal;

namespace {

const QString kMoney = QStringLiteral("#,###,##0.00");

// A document line as typed: its amount, and its tax at the document's rate.
struct Line {
    double price;
    double quantity;
    double discount = 0;
};

Decimal amountOf(const Line& line) {
    return Decimal::ofStored(line.price) * Decimal::ofStored(line.quantity) - Decimal::ofStored(line.discount);
}

// The Register's order: each line's amount and tax, line after line.
Decimal lineByLine(const std::vector<Line>& lines, double rate) {
    Decimal total;
    for (const Line& line : lines) total += amountOf(line) + Decimal::ofStored(rate) * amountOf(line);
    return total;
}

// The document's own: the amounts and the taxes summed apart, then added.
Decimal subTotalPlusTax(const std::vector<Line>& lines, double rate) {
    Decimal subTotal, tax;
    for (const Line& line : lines) {
        subTotal += amountOf(line);
        tax += amountOf(line) * Decimal::ofStored(rate);
    }
    return subTotal + tax;
}

std::vector<Line> reversed(std::vector<Line> lines) {
    std::reverse(lines.begin(), lines.end());
    return lines;
}

std::vector<Line> negated(std::vector<Line> lines) {
    for (Line& line : lines) {
        line.quantity = -line.quantity;
        line.discount = -line.discount;
    }
    return lines;
}

ExactDecimal exactTotal(const Line& line, double rate) {
    const ExactDecimal amount =
        ExactDecimal::of(line.price) * ExactDecimal::of(line.quantity) - ExactDecimal::of(line.discount);
    return amount + amount * ExactDecimal::of(rate);
}

ExactDecimal exactTotal(const std::vector<Line>& lines, double rate) {
    ExactDecimal total;
    for (const Line& line : lines) total = total + exactTotal(line, rate);
    return total;
}

// Invoice 1114 of the busy decade: exactly 3,895.715, whose doubles add up to 3895.7149999999997.
const std::vector<Line> kInvoice1114{{40.28, 3.5},  {67.17, 4.5},     {56.49, 5},  {70.7, 6},
                                     {127.08, 7.5}, {20.11, 9, 18.10}, {69.39, 12}, {73.81, 12, 88.57}};

struct WorkedCase {
    const char* reachedBy;
    Decimal amount;
    const char* shown;
};

void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.reachedBy; }

class WorkedAmounts : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedAmounts, ShowTheExactValueRoundedToTheCent) {
    const WorkedCase& c = GetParam();
    EXPECT_EQ(Format(c.amount, kMoney).toStdString(), c.shown);
    EXPECT_EQ(c.amount.cents(), ExactDecimal::parse(QString::fromUtf8(c.shown).remove(u',')).cents());
}

Decimal stored(double value) { return Decimal::ofStored(value); }

// Each ends in half a cent exactly, which doubles fall just below.
INSTANTIATE_TEST_SUITE_P(
    HalfCents, WorkedAmounts,
    ::testing::Values(
        WorkedCase{"invoice 1114, line by line", lineByLine(kInvoice1114, 0), "3,895.72"},
        WorkedCase{"invoice 1114, its sub total and tax", subTotalPlusTax(kInvoice1114, 0), "3,895.72"},
        WorkedCase{"invoice 1114, last line first", lineByLine(reversed(kInvoice1114), 0), "3,895.72"},
        WorkedCase{"invoice 1114 as a credit", lineByLine(negated(kInvoice1114), 0), "-3,895.72"},
        WorkedCase{"4.5 hours at 67.17 less 300.00", stored(4.5) * stored(67.17) - stored(300), "2.27"},
        WorkedCase{"a credit of 4.5 hours at 67.17 less 302.00", stored(-4.5) * stored(67.17) + stored(302), "-0.27"},
        WorkedCase{"4.5 at 285,185.05 less 1,283,332.00", stored(285185.05) * stored(4.5) - stored(1283332), "0.73"},
        WorkedCase{"5% tax on a refund of 76.10", stored(-76.1) * stored(0.05), "-3.81"},
        WorkedCase{"7.375% tax on 172.00", stored(172) * stored(0.07375), "12.69"},
        WorkedCase{"7.5 at 175.20 with 7.25% tax", lineByLine({{175.2, 7.5}}, 0.0725), "1,409.27"},
        WorkedCase{"6.5 at 137,037,036.73", stored(137037036.73) * stored(6.5), "890,740,738.75"}));

// What the guess from doubles got a cent wrong, both ways: figures just short of half a cent,
// and sums too long for fourteen digits.
INSTANTIATE_TEST_SUITE_P(
    ShortOfHalfACent, WorkedAmounts,
    ::testing::Values(
        WorkedCase{"10.97 x 15.098 at 4.166 %", lineByLine({{10.97, 15.098}}, 0.04166), "172.52"},
        WorkedCase{"a price of 1.0049999999", stored(1.0049999999), "1.00"},
        WorkedCase{"0.01 taxed at 0.49999999", stored(0.01) * stored(0.49999999), "0.00"},
        WorkedCase{"0.01 with its tax at 0.49999999", lineByLine({{0.01, 1}}, 0.49999999), "0.01"},
        WorkedCase{"a price of 12,345,678.0049999", stored(12345678.0049999), "12,345,678.00"},
        WorkedCase{"935,830,570.14 at 4.712 %", lineByLine({{935830570.14, 1}}, 0.04712), "979,926,906.60"},
        WorkedCase{"999,999,999.99 less 999,999,999.985", stored(999999999.99) - stored(999999999.985), "0.01"}));

// A stored double shows as the decimal it was typed as.
struct TypedCase {
    double typed;
    const char* shown;
};

class TypedAmounts : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedAmounts, ShowTheDigitsTypedRoundedToTheCent) {
    const TypedCase& c = GetParam();
    EXPECT_EQ(Format(c.typed, kMoney).toStdString(), c.shown);
    EXPECT_EQ(Format(Decimal::ofStored(c.typed), kMoney), ExactDecimal::of(c.typed).shown());
}

INSTANTIATE_TEST_SUITE_P(
    TypedDigits, TypedAmounts,
    ::testing::Values(TypedCase{2.6749, "2.67"}, TypedCase{302.2649999, "302.26"}, TypedCase{0.004999999, "0.00"},
                      TypedCase{-0.004999999, "0.00"}, TypedCase{1234.56499999, "1,234.56"},
                      TypedCase{99999.994999999, "99,999.99"}, TypedCase{123456789.00499, "123,456,789.00"},
                      TypedCase{999999999.994, "999,999,999.99"}, TypedCase{999999999.995, "1,000,000,000.00"},
                      TypedCase{-999999999.99, "-999,999,999.99"}, TypedCase{99999999999.995, "100,000,000,000.00"},
                      TypedCase{12345678901234.56, "12,345,678,901,234.56"}, TypedCase{0.005, "0.01"},
                      TypedCase{1e-7, "0.00"}, TypedCase{5e20, "500,000,000,000,000,000,000.00"}));

// Lines of prices to the cent, quantities to the quarter, some discounts and credits, and a last
// line that brings the total to half a cent exactly.
std::vector<Line> halfCentLines(int count, double rate, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<Line> lines;
    for (int n = 0; n < count - 1; ++n) {
        Line line{double(1 + random() % 300000) / 100, double(1 + random() % 80) / 4};
        if (random() % 5 == 0) line.discount = double(random() % (long(line.price * line.quantity * 10) + 1)) / 100;
        if (random() % 10 == 0) line.quantity = -line.quantity;
        lines.push_back(line);
    }
    const ExactDecimal before = exactTotal(lines, rate);
    for (long cents = 1;; ++cents) {
        const Line last{double(cents) / 100, 0.25};
        if ((before + exactTotal(last, rate)).endsInHalfCent()) {
            lines.push_back(last);
            return lines;
        }
    }
}

struct SumCase {
    int lines;
    double rate;
    unsigned seed;
};

void PrintTo(const SumCase& c, std::ostream* os) { *os << c.lines << " lines at " << c.rate; }

class ManyLines : public ::testing::TestWithParam<SumCase> {};

TEST_P(ManyLines, ShowTheirHalfCentTotalRoundedAwayFromZeroInEveryOrder) {
    const SumCase& c = GetParam();
    const std::vector<Line> lines = halfCentLines(c.lines, c.rate, c.seed);
    const QString exact = exactTotal(lines, c.rate).shown();
    std::vector<Line> byAmount = lines;
    std::sort(byAmount.begin(), byAmount.end(), [](const Line& a, const Line& b) { return amountOf(a) < amountOf(b); });
    const std::pair<const char*, Decimal> orders[] = {{"line by line", lineByLine(lines, c.rate)},
                                                    {"sub total and tax", subTotalPlusTax(lines, c.rate)},
                                                    {"last line first", lineByLine(reversed(lines), c.rate)},
                                                    {"smallest amount first", lineByLine(byAmount, c.rate)},
                                                    {"largest amount first", lineByLine(reversed(byAmount), c.rate)}};
    for (const auto& [order, total] : orders)
        EXPECT_EQ(Format(total, kMoney).toStdString(), exact.toStdString()) << order;
    const QString credit = exactTotal(negated(lines), c.rate).shown();
    EXPECT_EQ(Format(lineByLine(negated(lines), c.rate), kMoney).toStdString(), credit.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Sums, ManyLines,
                         ::testing::Values(SumCase{9, 0, 1}, SumCase{50, 0.0725, 21}, SumCase{300, 0, 47},
                                           SumCase{300, 0.06, 20}, SumCase{1000, 0.0825, 4}, SumCase{1000, 0, 5}));

// A list's total adds its amounts as shown: tens of thousands of them keep every cent, and sums
// past what a double holds to the cent do too.
TEST(ListTotals, KeepEveryCentAtAnySize) {
    std::vector<long long> cents;
    long long exactCents = 0;
    for (long long row = 0; row < 50000; ++row) {
        cents.push_back((row * 7919993 + 12345) % 100000000 - 10000000);
        exactCents += cents.back();
    }
    const auto shownSum = [](const std::vector<long long>& rows) {
        Decimal sum;
        for (long long row : rows) sum += Decimal::ofCents(row);
        return sum;
    };
    const std::string expected = ExactDecimal::ofCents(exactCents).shown().toStdString();
    EXPECT_EQ(Format(shownSum(cents), kMoney).toStdString(), expected);
    std::reverse(cents.begin(), cents.end());
    EXPECT_EQ(Format(shownSum(cents), kMoney).toStdString(), expected);

    const std::vector<long long> large(3000, 99999999999999);  // 999,999,999,999.99 each
    EXPECT_EQ(Format(shownSum(large), kMoney).toStdString(), "2,999,999,999,999,970.00");
}

}  // namespace
