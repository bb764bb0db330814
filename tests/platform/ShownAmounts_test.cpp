// Amounts summed and multiplied in doubles are shown as the exact decimal values they stand for,
// rounded half away from zero to the cent, whatever the order of the arithmetic that made them.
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

// A document line as the program works it out: its amount, and its tax at the document's rate.
struct Line {
    double price;
    double quantity;
    double discount = 0;
};

double amountOf(const Line& line) { return line.price * line.quantity - line.discount; }

// The Register's order: each line's amount and tax, line after line.
double lineByLine(const std::vector<Line>& lines, double rate) {
    double total = 0;
    for (const Line& line : lines) total += amountOf(line) + rate * amountOf(line);
    return total;
}

// The document's own: the amounts and the taxes summed apart, then added.
double subTotalPlusTax(const std::vector<Line>& lines, double rate) {
    double subTotal = 0, tax = 0;
    for (const Line& line : lines) {
        subTotal += amountOf(line);
        tax += amountOf(line) * rate;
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

struct ShownCase {
    const char* reachedBy;
    double amount;
    const char* shown;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.reachedBy; }

class ShownAmounts : public ::testing::TestWithParam<ShownCase> {};

// Format, Rounded and WholeCents agree on every amount.
TEST_P(ShownAmounts, AreTheExactValueRoundedToTheCent) {
    const ShownCase& c = GetParam();
    const QString shown = QString::fromUtf8(c.shown);
    EXPECT_EQ(Format(c.amount, kMoney).toStdString(), c.shown);
    EXPECT_EQ(Rounded(c.amount, 2), CDbl(shown));
    EXPECT_EQ(WholeCents(c.amount), ExactDecimal::parse(QString(shown).remove(u',')).cents());
}

// Each ends in half a cent exactly; the doubles fall just below it.
INSTANTIATE_TEST_SUITE_P(
    HalfCents, ShownAmounts,
    ::testing::Values(
        ShownCase{"invoice 1114, line by line", lineByLine(kInvoice1114, 0), "3,895.72"},
        ShownCase{"invoice 1114, its sub total and tax", subTotalPlusTax(kInvoice1114, 0), "3,895.72"},
        ShownCase{"invoice 1114, last line first", lineByLine(reversed(kInvoice1114), 0), "3,895.72"},
        ShownCase{"invoice 1114 as a credit", lineByLine(negated(kInvoice1114), 0), "-3,895.72"},
        ShownCase{"4.5 hours at 67.17 less 300.00", 4.5 * 67.17 - 300, "2.27"},
        ShownCase{"4.5 hours at 67.17 less 302.00", 4.5 * 67.17 - 302, "0.27"},
        ShownCase{"a credit of 4.5 hours at 67.17 less 302.00", -4.5 * 67.17 + 302, "-0.27"},
        ShownCase{"4.5 at 285,185.05 less 1,283,332.00", 285185.05 * 4.5 - 1283332, "0.73"},
        ShownCase{"5% tax on 76.10", 76.1 * 0.05, "3.81"},
        ShownCase{"5% tax on a refund of 76.10", -76.1 * 0.05, "-3.81"},
        ShownCase{"7.25% tax on 130.00", 130 * 0.0725, "9.43"},
        ShownCase{"7.375% tax on 172.00", 172 * 0.07375, "12.69"},
        ShownCase{"7.5 at 175.20 with 7.25% tax", lineByLine({{175.2, 7.5}}, 0.0725), "1,409.27"},
        ShownCase{"4.5 at 112,345,678.91", 112345678.91 * 4.5, "505,555,555.10"},
        ShownCase{"6.5 at 137,037,036.73", 137037036.73 * 6.5, "890,740,738.75"},
        ShownCase{"a credit of 3.5 at 137,037,036.73", 137037036.73 * -3.5, "-479,629,628.56"}));

// The digits the user typed are kept: amounts short of half a cent, the largest amounts, and
// more digits than a double can add without error.
INSTANTIATE_TEST_SUITE_P(
    TypedDigits, ShownAmounts,
    ::testing::Values(ShownCase{"2.6749", 2.6749, "2.67"}, ShownCase{"302.2649999", 302.2649999, "302.26"},
                      ShownCase{"0.004999999", 0.004999999, "0.00"},
                      ShownCase{"-0.004999999", -0.004999999, "0.00"},
                      ShownCase{"1,234.56499999", 1234.56499999, "1,234.56"},
                      ShownCase{"99,999.994999999", 99999.994999999, "99,999.99"},
                      ShownCase{"123,456,789.00499", 123456789.00499, "123,456,789.00"},
                      ShownCase{"999,999,999.994", 999999999.994, "999,999,999.99"},
                      ShownCase{"999,999,999.995", 999999999.995, "1,000,000,000.00"},
                      ShownCase{"-999,999,999.99", -999999999.99, "-999,999,999.99"},
                      ShownCase{"99,999,999,999.995", 99999999999.995, "100,000,000,000.00"},
                      ShownCase{"12,345,678,901,234.56", 12345678901234.56, "12,345,678,901,234.56"}));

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
    const std::pair<const char*, double> orders[] = {{"line by line", lineByLine(lines, c.rate)},
                                                     {"sub total and tax", subTotalPlusTax(lines, c.rate)},
                                                     {"last line first", lineByLine(reversed(lines), c.rate)},
                                                     {"smallest amount first", lineByLine(byAmount, c.rate)},
                                                     {"largest amount first", lineByLine(reversed(byAmount), c.rate)}};
    for (const auto& [order, total] : orders)
        EXPECT_EQ(Format(total, kMoney).toStdString(), exact.toStdString()) << order;
    const QString credit = exactTotal(negated(lines), c.rate).shown();
    EXPECT_EQ(Format(lineByLine(negated(lines), c.rate), kMoney).toStdString(), credit.toStdString());
}

// The seeds of 50 and 300 lines give sums whose error reaches the 15th significant digit.
INSTANTIATE_TEST_SUITE_P(Sums, ManyLines,
                         ::testing::Values(SumCase{9, 0, 1}, SumCase{50, 0.0725, 21}, SumCase{300, 0, 47},
                                           SumCase{300, 0.06, 20}, SumCase{1000, 0.0825, 4}, SumCase{1000, 0, 5}));

// A list's total adds its amounts as shown: tens of thousands of them keep every cent.
TEST(ListTotals, TensOfThousandsOfRowsKeepEveryCent) {
    std::vector<long long> cents;
    long long exactCents = 0;
    for (long long row = 0; row < 50000; ++row) {
        cents.push_back((row * 7919993 + 12345) % 100000000 - 10000000);
        exactCents += cents.back();
    }
    const auto shownSum = [](const std::vector<long long>& rows) {
        double sum = 0;
        for (long long row : rows) sum += Rounded(double(row) / 100, 2);
        return sum;
    };
    const std::string expected = ExactDecimal::ofCents(exactCents).shown().toStdString();
    EXPECT_EQ(Format(shownSum(cents), kMoney).toStdString(), expected);
    std::reverse(cents.begin(), cents.end());
    EXPECT_EQ(Format(shownSum(cents), kMoney).toStdString(), expected);
    std::sort(cents.begin(), cents.end());
    EXPECT_EQ(Format(shownSum(cents), kMoney).toStdString(), expected);
}

}  // namespace
